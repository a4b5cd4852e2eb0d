#pragma once
// How the member screens reach the club database: each action opens it with
// the remembered password, runs its queries and lets it go. The opener
// throws the engine's error when the file cannot be opened.

#include "platform/db/Database.h"

#include <functional>
#include <memory>

namespace vako {

using OuvreBaseClub = std::function<std::unique_ptr<dao::Database>()>;

} // namespace vako
