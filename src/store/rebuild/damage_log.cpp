/*
 * Puts each damage line into the activity log with the place that was set last and the path in
 * doc, and remembers that there was one.
 */
#include "store/rebuild/damage_log.h"

#include <fmt/format.h>

#include "shell/activity_log.h"
#include "store/lines/document_state.h"
#include "store/rebuild/strings.h"

namespace rebuild {

void DamageLog::LogDamage(std::string_view text) {
    std::string prefix;
    if (place_ == kEntryForm) prefix = strings::kInTemplate;
    else if (place_ != kNoDocument) prefix = fmt::format(strings::kInDocument, place_);
    WriteActivityLog(fmt::format(strings::kDamageLine, prefix, text, PathText(doc.szDocPath)));
    logged_ = true;
}

}  // namespace rebuild
