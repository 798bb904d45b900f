#include "data/tables/manager_table_data.h"
