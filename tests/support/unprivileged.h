#pragma once

#include <string>

namespace Testing {

/// Lets the rest of this process run as the unprivileged user "nobody", as a player's app would, so that the
/// permissions of files hold also where the tests run as root. For the child of a death test; a process that is not
/// root is left as it is, since it is unprivileged already.
void BecomeNobody();

/// Gives a folder and all it holds to the user that `BecomeNobody` makes, and takes the write permission away from
/// every folder in it, as a read-only disk would. A process that is not root keeps its own files.
void MakeReadOnlyForNobody(const std::string& folder);

/// Gives every folder in `folder` back to its owner to read and write.
void MakeWritable(const std::string& folder);

} // namespace Testing
