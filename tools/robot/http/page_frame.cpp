/*
 * Wraps a page body in the common HTML frame: the language attribute, viewport and inline style, a
 * header with the site link and an English/Russian switch, and a footer. All of its texts come
 * from the page language's PageTexts. The switch links lead back to the same path and query with
 * only the language changed, and the current language is marked. UtcText turns the service's
 * ISO-shaped stamps into a plainer date-and-time display.
 */
#include "tools/robot/http/page_frame.h"

#include "tools/robot/http/html_escape.h"
#include "tools/robot/http/page_texts.h"
#include "tools/robot/http/page_urls.h"

namespace {

// Narrow screens first: the text column fills a phone, wide tables scroll on their own.
const char kStyle[] =
    "body{margin:0;font-family:system-ui,-apple-system,'Segoe UI',Roboto,sans-serif;"
    "line-height:1.45;color:#1b1b1b;background:#fff}"
    "header,main,footer{max-width:62rem;margin:0 auto;padding:0 1rem}"
    "header{display:flex;flex-wrap:wrap;justify-content:space-between;align-items:baseline;"
    "gap:.5rem;padding-top:.6rem;padding-bottom:.6rem;border-bottom:1px solid #ccc}"
    "header .site{font-weight:bold;text-decoration:none;color:inherit}"
    "nav.lang a{margin-left:.6rem}nav.lang a[aria-current]{font-weight:bold;"
    "text-decoration:none;color:inherit}"
    "footer{margin-top:2rem;padding-top:.6rem;padding-bottom:1rem;border-top:1px solid #ccc;"
    "color:#555;font-size:.9rem}"
    "h1{font-size:1.5rem;margin:1rem 0 .6rem}h2{font-size:1.2rem;margin:1.4rem 0 .4rem}"
    "a{color:#0645ad}"
    ".scroll{overflow-x:auto;-webkit-overflow-scrolling:touch}"
    "table{border-collapse:collapse;margin:.4rem 0}"
    "th,td{padding:.3rem .6rem;border-bottom:1px solid #ddd;text-align:left;vertical-align:top}"
    "td.num{text-align:right}"
    "table.received td{white-space:nowrap}table.received td.hash{white-space:normal;"
    "min-width:22ch}"
    "code,pre,.mono{font-family:ui-monospace,'DejaVu Sans Mono',Menlo,Consolas,monospace}"
    ".hash{word-break:break-all;font-size:.9rem}"
    "pre{white-space:pre-wrap;overflow-wrap:anywhere;background:#f4f4f4;padding:.3rem .5rem;"
    "margin:.2rem 0 .6rem}"
    ".key{border:2px solid #b8860b;background:#fff8dc;padding:.6rem 1rem;margin:1rem 0}"
    ".key .value{font-size:1.2rem;font-weight:bold;word-break:break-all}"
    ".bad{color:#a40000}.late{color:#a40000;font-weight:bold}"
    "ul.notes{padding-left:1.2rem}ul.notes li{margin-bottom:.4rem}"
    "label{display:block;font-weight:bold;margin:1rem 0 .3rem}"
    "input,textarea,button{font:inherit;max-width:100%;box-sizing:border-box}"
    "textarea{width:100%;font-family:ui-monospace,'DejaVu Sans Mono',monospace}"
    "input[name=key]{width:24rem}"
    "button{margin-top:1rem;padding:.5rem 1.2rem}"
    "h3{font-size:1.05rem;margin:1.2rem 0 .3rem}"
    "table.results td.score{font-weight:bold}table.results td{white-space:nowrap}"
    "pre.report{white-space:pre;overflow-x:auto;overflow-wrap:normal}"
    ".notice{border-left:4px solid #2e7d32;background:#eef7ee;padding:.5rem .8rem}";

std::string SwitchLink(const PageContext& context, Lang lang, const char* code, const char* name) {
  // LanguageSwitchUrl builds the href from the page's path, its remaining query and the language
  // code. The href is escaped because it sits in a quoted attribute, while the code and name are
  // inserted as given.
  std::string link = "<a href=\"" +
                     EscapeHtml(LanguageSwitchUrl(context.path, context.query, code)) +
                     "\" hreflang=\"" + code + "\" lang=\"" + code + "\"";
  // aria-current marks the page's own language, which the style's nav.lang a[aria-current] rule
  // shows bold, undecorated and in the text colour.
  if (context.lang == lang) link += " aria-current=\"true\"";
  return link + ">" + name + "</a>";
}

}  // namespace

std::string RenderPage(const PageContext& context, std::string_view title,
                       std::string_view bodyHtml) {
  const PageTexts& texts = TextsOf(context.lang);
  std::string page = "<!DOCTYPE html>\n<html lang=\"";
  page += texts.htmlLang;
  page +=
      "\">\n<head>\n<meta charset=\"utf-8\">\n"
      "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>";
  // The page title is the given title, a dash, then the site name, with both parts escaped.
  page += EscapeHtml(title) + " — " + EscapeHtml(texts.siteName);
  page += "</title>\n<style>";
  // The style goes inside every page, so a page needs no second request for a stylesheet.
  page += kStyle;
  page += "</style>\n</head>\n<body>\n<header><a class=\"site\" href=\"/\">";
  page += EscapeHtml(texts.siteName);
  page += "</a>\n<nav class=\"lang\" aria-label=\"";
  page += EscapeHtml(texts.languageLabel);
  page += "\">" + SwitchLink(context, Lang::kEn, "en", "English") +
          SwitchLink(context, Lang::kRu, "ru", "Русский") + "</nav></header>\n<main>\n";
  // The body is inserted as it is, so callers must pass HTML whose texts are already escaped, as
  // the editions and error pages do.
  page += bodyHtml;
  page += "</main>\n<footer>";
  page += EscapeHtml(texts.footer);
  page += "</footer>\n</body>\n</html>\n";
  return page;
}

std::string UtcText(std::string_view stamp) {
  // Accepts two shapes: YYYY-MM-DDTHH:MMZ (17 characters) and YYYY-MM-DDTHH:MM:SSZ (20
  // characters). The size is tested first, so stamp[10] is read only on a long enough string.
  const bool shaped =
      (stamp.size() == 17 || stamp.size() == 20) && stamp[10] == 'T' && stamp.back() == 'Z';
  // Any other stamp is shown unchanged.
  if (!shaped) return std::string(stamp);
  // Dropping the Z and putting a space in place of the T gives "YYYY-MM-DD HH:MM", to which the
  // editions page adds " UTC".
  std::string text(stamp.substr(0, stamp.size() - 1));
  text[10] = ' ';
  return text;
}
