// The 6309 engine: its own translation unit, so the two engines compile in parallel.
#include "emulator/engine/run.h"

namespace quor {

template TRunEnd TEngine<ct6309>::Execute(TMachine& Machine, int32_t Budget, int32_t PassCount);

}  // namespace quor
