#include "OpenCommand.h"

namespace krossvord::solve {

void cmdOpenDBClick(FormState &, Dialogs &, const storage::DataFolder &)
{
}

}  // namespace krossvord::solve
