// The data-rights manager on the stored settings file of the run's temporary data folder: the
// consent call at start-up, the identifier providers, the portability claim code kept in the
// app save, and listeners and callbacks that destroy the manager.
#include "framework/services/privacy/kvx_user_data_rights_manager.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/platform/application.h"
#include "engine/platform/run_config.h"
#include "engine/platform/stored_settings.h"
#include "framework/core/base/kvx_date_time.h"
#include "framework/core/storage/kvx_dictionary_storage.h"
#include "framework/services/privacy/kvx_user_data_rights_flag_handler.h"
#include "testing/frame_driver.h"
#include "testing/temp_data_folder.h"

namespace {

using KVX::UserDataRights::KVXUserDataRightsFlagHandler;
using KVX::UserDataRights::KVXUserDataRightsManager;
using KVX::UserDataRights::UserDataRightsDesignation;
using ZVM::UserDataRights::Manager_ZVM_User_Data_Rights;
using Identifiers = KVXUserDataRightsManager::Identifiers;

// The providers are plain functions, so the same one can be registered twice by address and
// recognised as a duplicate.
void AddGid(Identifiers& ids) {
  ids.Set("GID", "a1b2");
}
void AddGaid(Identifiers& ids) {
  ids.Set("GAID", "ad-7");
}
// Stands for a provider whose source fails; its text is what the log is searched for later.
void Throws(Identifiers&) {
  throw std::runtime_error("no id service");
}

// Each test gets a fresh data folder and a manager whose consent server is a stub. The stub notes
// the identifiers and queues the callback; Answer then plays the server's reply, and
// AcknowledgedOnDisk shows what reached the file.
class UserDataRightsManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::RunConfig config;
    config.data_folder = folder_.Path().string();
    eng::Application::Configure(config);
    // The flag handler is a shared instance that outlives a test, so the regime is set anew each
    // time.
    KVXUserDataRightsFlagHandler::instance().currentUserDataRightsDesignation =
        UserDataRightsDesignation::GDPR;
    MakeManager();
  }
  void MakeManager() {
    manager_ = eng::SceneObject::Create("Rights")->AddComponent<Manager_ZVM_User_Data_Rights>();
    // A server that answers when the test says so.
    manager_->consentServer = [this](const Identifiers& ids,
                                     KVXUserDataRightsManager::ResponseCallback answer) {
      // Copied into plain pairs because ids is only a reference, and the manager gathers its
      // identifiers again on the next call.
      std::vector<std::pair<std::string, std::string>> sent;
      for (const auto& [type, value] : ids) sent.emplace_back(type, value);
      sentIdentifiers_.push_back(sent);
      pendingAnswers_.push_back(std::move(answer));
    };
  }

  void Answer(bool success) {
    ASSERT_FALSE(pendingAnswers_.empty());
    // Taken off the queue before it runs, since the callback may destroy the manager or send
    // again.
    auto answer = std::move(pendingAnswers_.front());
    pendingAnswers_.erase(pendingAnswers_.begin());
    answer(success);
  }
  // The acknowledgement as a fresh read of the stored settings file gives it.
  int AcknowledgedOnDisk() {
    // A second settings object on the same path reads the file itself, so a value held only in the
    // shared object's memory would not pass.
    eng::StoredSettings disk(eng::StoredSettings::Shared().FilePath());
    // A missing key gives -1, which keeps "never written" apart from a stored 0.
    return disk.HasKey(KVXUserDataRightsFlagHandler::GDPR_ACKNOWLEDGED_KEY)
               ? disk.GetInt(KVXUserDataRightsFlagHandler::GDPR_ACKNOWLEDGED_KEY)
               : -1;
  }

  testing_support::TempDataFolder folder_;
  testing_support::FrameDriver frames_;
  // An ObjPtr tests false once its object is destroyed, which lets the last test ask whether the
  // manager survived.
  eng::ObjPtr<Manager_ZVM_User_Data_Rights> manager_;
  std::vector<std::vector<std::pair<std::string, std::string>>> sentIdentifiers_;
  std::vector<KVXUserDataRightsManager::ResponseCallback> pendingAnswers_;
};

TEST_F(UserDataRightsManagerTest, TheManagerIsTheMetaGamesOneOnlyWhenItIsThatClass) {
  EXPECT_EQ(Manager_ZVM_User_Data_Rights::zvmInstance(), manager_.Get());
  EXPECT_EQ(KVXUserDataRightsManager::instance().Get(), manager_.Get());
  // The first manager has to go, so that the plain one is the only candidate left.
  eng::DestroyImmediate(manager_->GetSceneObject());
  eng::SceneObject::Create("Plain")->AddComponent<KVXUserDataRightsManager>();
  // A manager of the base class must give null here and not be handed out as the derived class.
  EXPECT_EQ(Manager_ZVM_User_Data_Rights::zvmInstance(), nullptr);
}

TEST_F(UserDataRightsManagerTest, InitializeSendsTheConsentOnlyWhenGivenAndNotYetAcknowledged) {
  struct Case {
    const char* name;
    bool consented;
    bool acknowledged;
    bool serverTakesIt;
    bool sent;
    std::vector<bool> heard;
    int acknowledgedOnDisk;
    int acknowledgedEvents;
  };
  // The last row reads: consent given, not acknowledged, refused by the server; so one call is
  // sent, the caller hears false, 0 is on disk and no event is raised. Without consent the key is
  // absent, hence -1.
  const Case cases[] = {
      {"no consent", false, false, true, false, {}, -1, 0},
      {"consent already acknowledged", true, true, true, false, {}, 1, 0},
      {"consent the server takes", true, false, true, true, {true}, 1, 1},
      {"consent the server refuses", true, false, false, true, {false}, 0, 0},
  };
  // Needed for the rows that send: with no identifiers the consent call fails before it reaches
  // the server. Once is enough, as all rows share the manager.
  manager_->RegisterUserDataIdentifierProvider(&AddGid);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Removes the flags left by the previous row; otherwise the stored keys would decide the next
    // one.
    eng::StoredSettings::Shared().DeleteAll();
    KVXUserDataRightsFlagHandler& flags = KVXUserDataRightsFlagHandler::instance();
    if (c.consented) flags.UserConsentApproved();
    if (c.acknowledged) flags.UserConsentAcknowledged();
    sentIdentifiers_.clear();
    std::vector<bool> heard;
    int events = 0;
    // Kept in a variable so that the same listener can be removed at the end of the row. It writes
    // to a local of this row, so it must not stay registered.
    const KVX::KVXEvent<bool>::Listener onAcknowledged = [&events](bool) { ++events; };
    manager_->onConsentAcknowledged += onAcknowledged;
    manager_->Initialize([&heard](bool success) { heard.push_back(success); });
    EXPECT_EQ(sentIdentifiers_.size(), c.sent ? 1u : 0u);
    EXPECT_TRUE(heard.empty()) << "the answer comes later";
    // Answer fails on an empty queue, so it is called just for the rows that send.
    if (c.sent) Answer(c.serverTakesIt);
    EXPECT_EQ(heard, c.heard);
    EXPECT_EQ(AcknowledgedOnDisk(), c.acknowledgedOnDisk);
    EXPECT_EQ(events, c.acknowledgedEvents);
    manager_->onConsentAcknowledged -= onAcknowledged;
  }
}

TEST_F(UserDataRightsManagerTest, WithoutIdentifiersOrAServerTheConsentCallFailsAtOnce) {
  KVXUserDataRightsFlagHandler::instance().UserConsentApproved();
  std::vector<bool> heard;
  // No provider is registered yet, so there is nothing to send and the caller hears false before
  // the call returns.
  manager_->DoGrantConsent([&heard](bool success) { heard.push_back(success); });
  EXPECT_EQ(heard, std::vector<bool>{false});
  EXPECT_TRUE(sentIdentifiers_.empty());

  manager_->RegisterUserDataIdentifierProvider(&AddGid);
  manager_->consentServer = nullptr;
  manager_->DoGrantConsent([&heard](bool success) { heard.push_back(success); });
  // A null callback must be accepted on the failing path as well; it adds nothing to heard, which
  // stays at two entries.
  manager_->DoGrantConsent(nullptr);
  EXPECT_EQ(heard, (std::vector<bool>{false, false}));
  EXPECT_FALSE(KVXUserDataRightsFlagHandler::instance().HasUserConsentBeenAcknowledged());
}

TEST_F(UserDataRightsManagerTest, ProvidersRunOnceEachInOrderAndOneThatFailsIsLoggedAndSkipped) {
  KVXUserDataRightsFlagHandler::instance().UserConsentApproved();
  manager_->RegisterUserDataIdentifierProvider(&AddGaid);
  manager_->RegisterUserDataIdentifierProvider(&Throws);
  manager_->RegisterUserDataIdentifierProvider(&AddGid);
  manager_->RegisterUserDataIdentifierProvider(&AddGaid);  // already there
  manager_->RegisterUserDataIdentifierProvider(nullptr);
  // Five registrations leave three providers: the second AddGaid and the null are dropped.
  EXPECT_EQ(manager_->userDataIdentifierProviders.size(), 3u);
  eng::LogCapture log;
  manager_->DoGrantConsent(nullptr);
  EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "no id service"));
  ASSERT_EQ(sentIdentifiers_.size(), 1u);
  // GAID comes before GID because the order is that of registration; the provider that threw
  // between them adds nothing and does not stop the one after it.
  EXPECT_EQ(sentIdentifiers_[0],
            (std::vector<std::pair<std::string, std::string>>{{"GAID", "ad-7"}, {"GID", "a1b2"}}));
  // Each call asks the providers afresh.
  manager_->cachedUserDataIdentifiers.Set("stale", "x");
  manager_->DoGrantConsent(nullptr);
  ASSERT_EQ(sentIdentifiers_.size(), 2u);
  EXPECT_EQ(sentIdentifiers_[1], sentIdentifiers_[0]);
}

TEST_F(UserDataRightsManagerTest, ThePortabilityClaimIsSavedAndCountsForAYear) {
  // Read once, so every row is measured from the same moment.
  const rt::DateTime now = KVX::KVXDateTime::Now();
  struct Case {
    const char* name;
    std::string code;
    rt::DateTime requested;
    bool valid;
  };
  // The validity check reads the clock later than now was taken, so the rows stay a minute or an
  // hour off the limit: 365 days less one minute still counts, 365 days and one hour does not.
  const Case cases[] = {
      {"no request", "", now, false},
      {"a day old", "CLAIM-1", now.AddDays(-1), true},
      {"just under a year old", "CLAIM-2", now.AddDays(-365).AddMinutes(1), true},
      {"a year and an hour old", "CLAIM-3", now.AddDays(-365).AddHours(-1), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    manager_->portabilityRequestClaimCode = c.code;
    manager_->portabilityRequestDateTime = c.requested;
    KVX::KVXDictionaryStorage store;
    manager_->SaveMyData(&store);
    // Both fields are spoiled between saving and loading. A date 1000 days back would be invalid,
    // so the rows that expect true also prove that the date was loaded.
    manager_->portabilityRequestClaimCode = "other";
    manager_->portabilityRequestDateTime = now.AddDays(-1000);
    manager_->LoadMyData(&store);
    EXPECT_EQ(manager_->GetPortabilityRequestCode(), c.code);
    EXPECT_EQ(manager_->HasValidPortabilityRequest(), c.valid);
  }
  // Loading from a store without the keys must reset the fields, not keep CLAIM-3 from the last
  // row.
  KVX::KVXDictionaryStorage empty;
  manager_->LoadMyData(&empty);
  EXPECT_EQ(manager_->GetPortabilityRequestCode(), "");
  EXPECT_EQ(manager_->portabilityRequestDateTime, rt::DateTime());
}

TEST_F(UserDataRightsManagerTest, AListenerOrTheCallbackMayDestroyTheManager) {
  enum class Destroyer { Listener, Callback };
  for (const Destroyer destroyer : {Destroyer::Listener, Destroyer::Callback}) {
    SCOPED_TRACE(destroyer == Destroyer::Listener ? "the acknowledged listener"
                                                  : "the response callback");
    // The first round ends with the manager destroyed, so the second needs a new one, with its
    // stub, provider and listeners set up again.
    if (!manager_) MakeManager();
    eng::StoredSettings::Shared().DeleteAll();
    KVXUserDataRightsFlagHandler::instance().UserConsentApproved();
    manager_->RegisterUserDataIdentifierProvider(&AddGid);
    if (destroyer == Destroyer::Listener) {
      // Destroys the manager while its own event is being raised; the caller's callback must still
      // be called with true afterwards or before.
      manager_->onConsentAcknowledged += KVX::KVXEvent<bool>::Listener(
          [this](bool) { eng::DestroyImmediate(manager_->GetSceneObject()); });
    }
    std::vector<bool> heard;
    manager_->Initialize([this, &heard, destroyer](bool success) {
      heard.push_back(success);
      // The pointer is checked first because the manager may already be gone when the callback
      // runs.
      if (destroyer == Destroyer::Callback && manager_)
        eng::DestroyImmediate(manager_->GetSceneObject());
    });
    Answer(true);
    EXPECT_FALSE(manager_.IsAlive());
    EXPECT_EQ(heard, std::vector<bool>{true});
    // The acknowledgement must be in the file although the manager did not outlive the answer.
    EXPECT_EQ(AcknowledgedOnDisk(), 1);
    // Runs one frame with the manager gone, so that work left for the next frame would show up
    // here.
    frames_.Tick();
  }
}

}  // namespace
