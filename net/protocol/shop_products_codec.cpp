// The codec plans of the shop products, compiled here once for every file that writes or reads
// them.
#include "net/protocol/shop_products.h"

#include "engine/net/message_pack_serializer.h"

ENG_MESSAGE_PACK_RECORD(Corvel::Shared::dashboard_product);
ENG_MESSAGE_PACK_RECORD(Corvel::Shared::rakeback_product);
ENG_MESSAGE_PACK_RECORD(Corvel::Shared::bundle_element);
ENG_MESSAGE_PACK_RECORD(Corvel::Shared::dashboard_product_bundle);
ENG_MESSAGE_PACK_RECORD(Corvel::Shared::dashboard_shop_product_list);
ENG_MESSAGE_PACK_RECORD(Corvel::Shared::special_product_list);
ENG_MESSAGE_PACK_RECORD(Corvel::Shared::tb_purchase_special);
ENG_MESSAGE_PACK_RECORD(Corvel::Shared::tb_purchase_bundle);
