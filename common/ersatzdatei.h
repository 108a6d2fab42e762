#pragma once
// A file that takes the place of another only once it is complete: written
// under a temporary name in the same folder and renamed over it at the
// end, so that whatever stops the writing early, the old file stays whole.
#include <sys/types.h>

#include <optional>
#include <string>

// Makes the temporary file ".NAME.XXXXXX" beside ziel, with the given mode
// (else the mode a new file gets: 0666 less the umask). Its descriptor,
// its name in temp; -1 with errno set when it cannot be made.
int ersatz_anlegen(const std::string& ziel, std::string& temp, std::optional<mode_t> modus = std::nullopt);
// When gut, the temporary file takes ziel's place; otherwise, or when it
// cannot, it is removed. False with errno set when the file is not in place.
bool ersatz_einsetzen(const std::string& temp, const std::string& ziel, bool gut);
