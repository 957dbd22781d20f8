#ifndef KROSSVORD_SAVEFOLDER_H
#define KROSSVORD_SAVEFOLDER_H

#include "FileState.h"
#include "MarkerPicture.h"
#include "TempDataFolder.h"

namespace krossvord::test {

// The crash test's name for the temporary data folder; it goes once that test includes
// TempDataFolder.h itself.
using SaveFolder = TempDataFolder;

}  // namespace krossvord::test

#endif
