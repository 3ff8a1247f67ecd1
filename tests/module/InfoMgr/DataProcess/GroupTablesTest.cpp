#include "DbTestSupport.h"
