/*
 * Activation does nothing, so the dialog's skin keeps its empty path and null icon.
 */
#include "ui/skin_activation.h"

namespace blanquet {

void ActivateSkin(DialogSkin*) {}

}  // namespace blanquet
