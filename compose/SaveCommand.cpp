#include "SaveCommand.h"

namespace krossvord::compose {

void Command1Click(FormState &, Dialogs &, const storage::DataFolder &)
{
}

}  // namespace krossvord::compose
