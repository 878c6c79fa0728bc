#pragma once
// Builds the text records from the JSON of their files. file names the resource in the
// errors ("Text/ja/Main.json"); every field must be present with its type.
#include <string>

#include "story/BackyardTextMaster.h"
#include "story/ItemTextMaster.h"
#include "story/MainTextMaster.h"
#include "story/ResultTextMaster.h"
#include "story/TavernTextMaster.h"
#include "story/TextFields.h"

namespace hd {

ItemTextMaster ReadItemTextMaster(const std::string& json, const std::string& file);
MainTextMaster ReadMainTextMaster(const std::string& json, const std::string& file);
TavernTextMaster ReadTavernTextMaster(const std::string& json, const std::string& file);
ResultTextMaster ReadResultTextMaster(const std::string& json, const std::string& file);
BackyardTextMaster ReadBackyardTextMaster(const std::string& json, const std::string& file);

}  // namespace hd
