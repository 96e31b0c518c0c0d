#pragma once

#include <cstdint>
#include <string_view>

namespace rebuild {

// What a run finds wrong with the current file.
class DamageLog {
  public:
    static constexpr int64_t kEntryForm = -1, kNoDocument = 0;

    // What the lines that follow speak of: a document's number in the new file, or one of the above.
    void SetPlace(int64_t place) { place_ = place; }

    void LogDamage(std::string_view text);
    bool HasLogged() const { return logged_; }

  private:
    int64_t place_ = kNoDocument;
    bool logged_ = false;
};

}  // namespace rebuild
