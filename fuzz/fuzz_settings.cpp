// The settings file as a hand may edit it: the review flag and both volumes are read as
// the game reads them, as a volume from 0 to 1 or the store's error; nothing else.
#include "FuzzData.h"
#include "context/SaveFile.h"
#include "context/Store.h"

namespace {

// The settings of one file's bytes, read as the save folder reads them.
class BytesStorage : public hd::MemoryStorage {
public:
    explicit BytesStorage(std::string bytes) : bytes(std::move(bytes)) {}
    std::optional<nlohmann::json> Setting(std::string_view key) const override {
        const auto all = hd::ParseSaveBytes("settings.json", bytes);
        auto it = all.find(key);
        if (it == all.end())
            return std::nullopt;
        return *it;
    }

private:
    std::string bytes;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace hd;
    Store::Use(std::make_unique<BytesStorage>(fuzz::Text(data, size)));
    try {
        Store::Review();
        for (float v : {Store::VolumeBgm(), Store::VolumeSe()}) {
            if (!(v >= 0.0f && v <= 1.0f))
                __builtin_trap();
        }
    } catch (const StoreError&) {
    }
    return 0;
}
