/*
 * Supplies the compiled-in asset table to the other build_app_context overload.
 */
#include "context/app_config.h"

namespace quillmar::context {

AppContext build_app_context() { return build_app_context(compiled_asset_table()); }

} // namespace quillmar::context
