#include "app/Wiring.h"

namespace Lumo {

void WireFloors() {}

}  // namespace Lumo
