#pragma once
// What to fetch: the address, the method, the data (form fields or raw text), extra headers
// and the content type of a POST body.
#include <string>
#include <variant>
#include <vector>

#include "rt/net/URLVariables.h"

namespace rt {

struct URLRequestMethod {
  static constexpr const char* GET = "GET";
  static constexpr const char* POST = "POST";
};

struct URLRequestHeader {
  std::string name;
  std::string value;
};

struct URLRequest {
  URLRequest() = default;
  explicit URLRequest(std::string address) : url(std::move(address)) {}

  std::string url;
  std::string method = URLRequestMethod::GET;
  // GET appends the data to the query; POST sends it as the body.
  std::variant<std::monostate, URLVariables, std::string> data;
  std::vector<URLRequestHeader> requestHeaders;
  std::string contentType = "application/x-www-form-urlencoded";
};

}  // namespace rt
