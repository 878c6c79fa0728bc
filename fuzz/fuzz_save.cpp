// Save files as a disk or a hand may damage them: a file is read within its limits, each
// record it holds is read and checked against the game's masters, and a record that
// passes is written again and reads back equal. Errors are the store's; nothing else.
#include "FuzzData.h"
#include "context/SaveCheck.h"
#include "context/SaveFile.h"
#include "context/StateJson.h"
#include "context/StoreError.h"

namespace {

template <typename T, typename Read, typename Check>
void roundTrip(const nlohmann::json& all, const char* key, Read read, Check check) {
    auto it = all.find(key);
    if (it == all.end())
        return;
    T record;
    try {
        record = read(*it);
        check(hd::fuzz::GameLevel(), record);
    } catch (const hd::StateJsonError&) {
        return;
    }
    // Written as the store writes it, then read as the store reads it.
    const nlohmann::json file = {{key, hd::ToJson(record)}};
    const auto again = hd::ParseSaveBytes("again", file.dump(1, '\t'));
    if (!(read(again.at(key)) == record))
        __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace hd;
    nlohmann::json all;
    try {
        all = ParseSaveBytes("fuzz", fuzz::Text(data, size));
    } catch (const StoreError&) {
        return 0;
    }
    roundTrip<UserState>(all, "user_state", UserStateFromJson, CheckUserState);
    roundTrip<SingleGameState>(all, "single_game_state", SingleGameStateFromJson,
                               CheckSingleGameState);
    return 0;
}
