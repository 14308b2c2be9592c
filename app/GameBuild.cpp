// Version text of this build, shown in logs.
namespace app {
const char* BuildVersion() { return "0.1.0"; }
}  // namespace app
