/*
 * Holds copies of the server's tours and chooses by server time which of them the notice popup and
 * a lobby banner show. A new list empties the store first, then stores and announces tour by tour.
 * Both getters give SmallestTourId a kind and a condition, so they share the choice of the
 * smallest id and differ in which tours qualify.
 */
#include "data/info/container_corvel_tour_info.h"

#include "foundation/util/foundation_ports.h"

namespace Corvel::Data {

using Shared::ENTRY_FEE_TYPE;

namespace {

bool TourHasStarted(const Info_Corvel_Tour& tour, rt::DateTime now) {
  // A tour starting exactly now counts as started.
  return !(tour.start_datetime > now);
}

// Among the tours of that kind for which the condition holds, the one with the smallest id.
template <class Condition>
std::shared_ptr<Info_Corvel_Tour> SmallestTourId(const Container_Corvel_Tour_Info& tours,
                                                 int32_t kind, Condition&& condition) {
  std::shared_ptr<Info_Corvel_Tour> found;
  for (const auto& tour : tours.GetValueList()) {
    if (static_cast<int32_t>(tour->type) != kind || !condition(*tour)) continue;
    if (!found || tour->corvel_tour_id < found->corvel_tour_id) found = tour;
  }
  return found;
}

}  // namespace

void Container_Corvel_Tour_Info::Apply(const rt::NList<Shared::dashboard_corvel_tour>* tours) {
  Reset();
  if (!tours) return;
  const std::shared_ptr<bool> alive = AliveToken();
  for (const Shared::dashboard_corvel_tour& tour : *tours) {
    Apply(tour);
    // After the container is destroyed by an observer, a further Apply would write to freed
    // members.
    if (!*alive) return;
  }
}

void Container_Corvel_Tour_Info::Apply(const Shared::dashboard_corvel_tour& tour) {
  Container_Base_Info::Apply(std::make_shared<Info_Corvel_Tour>(tour));
}

void Container_Corvel_Tour_Info::OnChanged(const int32_t&, const TourRef&, const TourRef& current) {
  if (current) AnnounceToObservers(current);
}

std::unique_ptr<std::vector<Container_Corvel_Tour_Info::TourRef>>
Container_Corvel_Tour_Info::GetInfo_Corvel_TourList() const {
  // Read once, so that the gem and the cash tour are judged at the same moment.
  const rt::DateTime now = Corvel::Util::FoundationPorts::CurrentServerTime();
  const auto started = [now](const Info_Corvel_Tour& tour) { return TourHasStarted(tour, now); };
  const TourRef gem = SmallestTourId(*this, static_cast<int32_t>(ENTRY_FEE_TYPE::GEM), started);
  const TourRef cash = SmallestTourId(*this, static_cast<int32_t>(ENTRY_FEE_TYPE::CASH), started);
  // Callers get null rather than an empty list, so a returned list holds one or two tours.
  if (!gem && !cash) return nullptr;
  auto list = std::make_unique<std::vector<TourRef>>();
  if (gem) list->push_back(gem);
  if (cash) list->push_back(cash);
  return list;
}

std::unique_ptr<BannerList> Container_Corvel_Tour_Info::GetEventBannerInfoList(
    Shared::LOBBY_CLASSIFICATION_TYPE classification) {
  const rt::DateTime now = Corvel::Util::FoundationPorts::CurrentServerTime();
  const TourRef tour =
      SmallestTourId(*this, static_cast<int32_t>(classification), [now](const Info_Corvel_Tour& t) {
        // An ended tour with rank 0 is dropped while one with rank 4 stays; a tour ending exactly
        // now has not ended yet, whatever its rank.
        return TourHasStarted(t, now) && !(t.rank == 0 && t.end_datetime < now);
      });
  if (!tour) return nullptr;
  auto list = std::make_unique<BannerList>();
  list->push_back(tour);
  return list;
}

// The containers' template members, compiled here once for every user.
template class Container_Base_Data<int32_t, Info_Corvel_Tour>;
template class Container_Base_Info<int32_t, Info_Corvel_Tour>;

}  // namespace Corvel::Data
