// Times of the revenues and costs of every category, their discount factors
// and the discounted expressions NDEr and NDEc; l1 of the cow states from l2.
#pragma once

#include "record.h"

namespace kalmi {

void discounting(Record& r);

} // namespace kalmi
