// Draw scratch of the buy and training-camp screens: written before it is read.
#pragma once

namespace dd {

struct EconomyScratch {};

}  // namespace dd
