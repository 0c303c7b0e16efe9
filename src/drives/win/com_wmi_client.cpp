#include "drives/win/com_wmi_client.h"

#include <oleauto.h>

namespace blanquet {
namespace {

// WbemLocator and IWbemLocator, spelled out rather than taken from a library.
constexpr CLSID kClsidWbemLocator = {
    0x4590F811, 0x1D3A, 0x11D0, {0x89, 0x1F, 0x00, 0xAA, 0x00, 0x4B, 0x2E, 0x24}};
constexpr IID kIidWbemLocator = {
    0xDC12A687, 0x737F, 0x11CF, {0x88, 0x4D, 0x00, 0xAA, 0x00, 0x4B, 0x2E, 0x24}};

constexpr char kTitle[] = "Kestrelle Data Sanitizer";

// A BSTR made from an ANSI text, freed when it goes.
class Bstr {
 public:
  explicit Bstr(const std::string& text) {
    const int length =
        MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    value_ = SysAllocStringLen(nullptr, static_cast<UINT>(length));
    if (value_ && length > 0) {
      MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), value_, length);
    }
  }
  ~Bstr() { SysFreeString(value_); }
  Bstr(const Bstr&) = delete;
  Bstr& operator=(const Bstr&) = delete;
  BSTR Get() const { return value_; }

 private:
  BSTR value_ = nullptr;
};

// One VARIANT, cleared when it goes.
class Variant {
 public:
  Variant() { VariantInit(&value_); }
  ~Variant() { VariantClear(&value_); }
  Variant(const Variant&) = delete;
  Variant& operator=(const Variant&) = delete;
  VARIANT* Put() { return &value_; }
  const VARIANT& Get() const { return value_; }

 private:
  VARIANT value_;
};

std::string Narrow(const wchar_t* text, int length) {
  if (!text || length <= 0) return std::string();
  const int bytes = WideCharToMultiByte(CP_ACP, 0, text, length, nullptr, 0, nullptr, nullptr);
  if (bytes <= 0) return std::string();
  std::string out(static_cast<std::size_t>(bytes), '\0');
  WideCharToMultiByte(CP_ACP, 0, text, length, &out[0], bytes, nullptr, nullptr);
  return out;
}

}  // namespace

WmiValue WmiValueFromVariant(const VARIANT& value) {
  switch (value.vt) {
    case VT_BSTR:
      return WmiValue::Text(Narrow(value.bstrVal, static_cast<int>(SysStringLen(value.bstrVal))));
    case VT_I1:
      return WmiValue::Signed(value.cVal);
    case VT_I2:
      return WmiValue::Signed(value.iVal);
    case VT_I4:
      return WmiValue::Signed(value.lVal);
    case VT_INT:
      return WmiValue::Signed(value.intVal);
    case VT_I8:
      return WmiValue::Signed(value.llVal);
    case VT_UI1:
      return WmiValue::Unsigned(value.bVal);
    case VT_UI2:
      return WmiValue::Unsigned(value.uiVal);
    case VT_UI4:
      return WmiValue::Unsigned(value.ulVal);
    case VT_UINT:
      return WmiValue::Unsigned(value.uintVal);
    case VT_UI8:
      return WmiValue::Unsigned(value.ullVal);
    default:
      return WmiValue::Absent();  // VT_EMPTY, VT_NULL, and what the disk record has no use for
  }
}

HResult ComWmiClient::InitializeCom() { return CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED); }

HResult ComWmiClient::CreateLocator() {
  return CoCreateInstance(kClsidWbemLocator, nullptr, CLSCTX_INPROC_SERVER, kIidWbemLocator,
                          reinterpret_cast<void**>(locator_.Put()));
}

HResult ComWmiClient::ConnectServer(const std::string& nameSpace) {
  if (!locator_) return E_POINTER;
  const Bstr name(nameSpace);
  return locator_->ConnectServer(name.Get(), nullptr, nullptr, nullptr, 0, nullptr, nullptr,
                                 services_.Put());
}

HResult ComWmiClient::SetProxyBlanket() {
  if (!services_) return E_POINTER;
  return CoSetProxyBlanket(services_.Get(), RPC_C_AUTHN_WINNT, RPC_C_AUTHZ_NONE, nullptr,
                           RPC_C_AUTHN_LEVEL_CALL, RPC_C_IMP_LEVEL_IMPERSONATE, nullptr, EOAC_NONE);
}

bool ComWmiClient::ExecQuery(const std::string& language, const std::string& query,
                             std::int32_t flags) {
  if (!services_) return false;
  const Bstr lang(language);
  const Bstr text(query);
  const HRESULT hr =
      services_->ExecQuery(lang.Get(), text.Get(), flags, nullptr, enumerator_.Put());
  return SUCCEEDED(hr) && enumerator_;
}

bool ComWmiClient::NextObject() {
  if (!enumerator_) return false;
  ULONG returned = 0;
  enumerator_->Next(WBEM_INFINITE, 1, object_.Put(), &returned);
  if (returned == 0) object_.Reset();
  return static_cast<bool>(object_);
}

WmiValue ComWmiClient::GetProperty(const std::string& name) {
  if (!object_) return WmiValue::Absent();
  const Bstr property(name);
  Variant value;
  if (FAILED(object_->Get(property.Get(), 0, value.Put(), nullptr, nullptr))) {
    return WmiValue::Absent();
  }
  return WmiValueFromVariant(value.Get());
}

void ComWmiClient::ReleaseObject() { object_.Reset(); }

void ComWmiClient::ReleaseAll() {
  object_.Reset();
  services_.Reset();
  locator_.Reset();
  enumerator_.Reset();
}

void ComWmiClient::UninitializeCom() { CoUninitialize(); }

void MessageBoxReporter::Report(const std::string& message) {
  MessageBoxA(owner_, message.c_str(), kTitle, MB_OK);
}

bool EnumeratePhysicalDisks(HWND owner, DriveTree& tree, TreeItemId physicalRoot,
                            std::vector<PhysicalDiskRecord>& disks) {
  ComWmiClient wmi;
  MessageBoxReporter reporter(owner);
  return EnumeratePhysicalDisks(wmi, reporter, tree, physicalRoot, disks);
}

}  // namespace blanquet
