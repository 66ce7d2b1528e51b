#pragma once

#include <QString>

// What main() does before the window exists, kept apart so that tests can run it.
namespace Startup {

// The application's version, read from the executable's own version record.
QString readOwnVersion();

// Name, version, organization and the window icon every window of the program carries.
void setApplicationIdentity(const QString &p_Version);

}
