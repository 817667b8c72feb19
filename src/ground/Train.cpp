/*
 * Registers Train as a Vehicle with no further content fields.
 */
#include "ground/Train.h"

#include "platform/core/Fields.h"

namespace ail {

AIL_REGISTER_COMPONENT(Train, Vehicle) {}

}  // namespace ail
