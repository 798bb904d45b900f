// The Android-only questions of the app layer, answered without touching the Android bridge
// when the application does not run on Android (where every bridge call fails).
#pragma once

namespace KVX::kvx_android_platform {

bool IsAndroid();
// The device's API level; false off Android or when the level text is not an integer.
bool TryGetSdkLevel(int& level);
// False off Android.
bool HasSoftNavigationBar();

}  // namespace KVX::kvx_android_platform
