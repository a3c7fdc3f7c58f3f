#pragma once

#include <string>
#include <string_view>

#include "common/result.h"

namespace quillmar::shell {

// The event a window hears when a download it started has ended, with
// {fileName, folder} once saved or {fileName, error} when it was not.
inline constexpr std::string_view kDownloadDoneEvent = "download://done";

// The folder finished downloads are moved into. A name is never reused.
class DownloadFolder {
public:
    enum class Move { moved, name_taken };
    virtual ~DownloadFolder() = default;
    // Moves the finished temporary file to name in the folder; name_taken
    // when a file of that name is there already (it is left as it was).
    virtual Result<Move> move_to(const std::string& temporary, const std::string& name) = 0;
};

// The page's suggested name as a plain file name: path separators become
// "_", control characters and leading dots or spaces go; "download" when
// nothing is left or the name is not UTF-8.
std::string download_file_name(std::string_view suggested);

// The name's n-th variant: the name itself for 1, else " (n)" before its
// extension ("report.csv", 2 -> "report (2).csv").
std::string numbered_file_name(std::string_view name, unsigned number);

// "<name> could not be saved in Downloads.", with the name as it would be saved.
std::string download_failed_text(std::string_view suggested);

// Moves the temporary file to the first free variant of the suggested name
// and answers the name it took, or the failed text.
Result<std::string> place_download(DownloadFolder& folder, const std::string& temporary, std::string_view suggested);

} // namespace quillmar::shell
