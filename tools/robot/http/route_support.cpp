/*
 * Gives the route handlers their shared steps: turning a path part into a call, wording storage
 * failures in English and Russian, and taking an upload from a request to an HTTP status.
 * TakeUpload reads the body first, then asks the per-address rate limit, then maps the body's read
 * status, then calls the service, and at the end maps the service's result to a status. Every
 * refusal before the service call sets both texts and returns at once, so none of them reaches the
 * store.
 */
#include "tools/robot/http/route_support.h"

#include <chrono>

#include "tools/robot/http/upload_body.h"

// For example "dl1abc/p" becomes "DL1ABC/P", while an empty text, a 21-character one or one
// holding '-' gives none. Only ASCII letters are made upper case; any other byte, UTF-8 included,
// refuses the whole text.
std::optional<std::string> CallOfPath(const std::string& text) {
  if (text.empty() || text.size() > 20) return std::nullopt;
  std::string call;
  for (char c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '/')) return std::nullopt;
    call.push_back(c);
  }
  return call;
}

void DescribeStoreError(const StoreError& error, std::string* textEn, std::string* textRu) {
  // Busy gets a try-again-in-a-minute text without the error's own message; every other kind puts
  // error.what() into both texts.
  if (error.kind() == StoreError::kBusy) {
    *textEn = "The database is busy. Nothing was stored; please try again in a minute.";
    *textRu = "База данных занята. Ничего не сохранено; попробуйте ещё раз через минуту.";
  } else {
    *textEn = "The log could not be stored (" + std::string(error.what()) +
              "). Nothing was stored; please try again later.";
    *textRu = "Отчёт не удалось сохранить (" + std::string(error.what()) +
              "). Ничего не сохранено; попробуйте позже.";
  }
}

UploadAnswer TakeUpload(RouteContext& context, const httplib::Request& request,
                        const httplib::ContentReader& reader, const Edition& edition,
                        bool textField) {
  UploadAnswer answer;
  // The body is read before the rate check, so it is consumed in full even for an address that is
  // then refused.
  const UploadBody body = ReadUploadBody(request, reader, context.options.maxLogBytes, textField);
  // Whole seconds on the steady clock, which does not move with changes to the wall clock; its
  // origin is not a date.
  const int64_t seconds = std::chrono::duration_cast<std::chrono::seconds>(
                              std::chrono::steady_clock::now().time_since_epoch())
                              .count();
  // The rate check comes before the body's status, so an address over its limit gets 429 even for
  // a body that was too large or broken.
  if (!context.rateLimit.Allow(request.remote_addr, seconds)) {
    answer.status = 429;
    answer.textEn = "Too many uploads from your address: at most " +
                    std::to_string(context.options.maxUploadsPerMinute) +
                    " a minute. Nothing was stored; please wait a minute.";
    answer.textRu = "Слишком много загрузок с вашего адреса: не больше " +
                    std::to_string(context.options.maxUploadsPerMinute) +
                    " в минуту. Ничего не сохранено; подождите минуту.";
    return answer;
  }
  // Each status other than kRead answers at once: 413 for too large, 415 for a type not taken, 400
  // for no log and 400 for a broken body.
  switch (body.status) {
    case UploadBody::kRead:
      break;
    case UploadBody::kTooLarge:
      answer.status = 413;
      answer.textEn = "The log is larger than " + std::to_string(context.options.maxLogBytes) +
                      " bytes. Nothing was stored.";
      answer.textRu = "Отчёт больше " + std::to_string(context.options.maxLogBytes) +
                      " байт. Ничего не сохранено.";
      return answer;
    case UploadBody::kUnsupportedType:
      answer.status = 415;
      answer.textEn =
          "Send the log as text/plain or application/octet-stream, or as a form "
          "(multipart/form-data) with the file in the field \"log\".";
      answer.textRu =
          "Отправьте отчёт как text/plain или application/octet-stream либо формой "
          "(multipart/form-data) с файлом в поле \"log\".";
      return answer;
    // With textField the form may also carry pasted text, so the hint names both the file and the
    // text.
    case UploadBody::kNoLog:
      answer.status = 400;
      answer.textEn = textField ? "Choose the log's file, or paste its text. Nothing was stored."
                                : "The form has no file in the field \"log\". Nothing was stored.";
      answer.textRu = textField
                          ? "Выберите файл отчёта или вставьте его текст. Ничего не сохранено."
                          : "В форме нет файла в поле \"log\". Ничего не сохранено.";
      return answer;
    case UploadBody::kBroken:
      answer.status = 400;
      answer.textEn = "The upload did not arrive whole. Nothing was stored; please send it again.";
      answer.textRu = "Загрузка пришла не полностью. Ничего не сохранено; отправьте ещё раз.";
      return answer;
  }
  // A StoreError from the service becomes 503 with DescribeStoreError's texts; any other exception
  // passes out of TakeUpload.
  try {
    answer.result = context.service->Upload(edition, body.log, body.key);
  } catch (const StoreError& error) {
    answer.status = 503;
    DescribeStoreError(error, &answer.textEn, &answer.textRu);
    return answer;
  }
  // A new version gives 201, a repeat 200, a refused log 422, and a known call sent without the
  // right key 403. Only 403 gets its texts here; the others are answered from answer.result.
  switch (answer.result.kind) {
    case UploadResult::kStored:
      answer.status = 201;
      break;
    case UploadResult::kRepeated:
      answer.status = 200;
      break;
    case UploadResult::kRefused:
      answer.status = 422;
      break;
    case UploadResult::kForbidden:
      answer.status = 403;
      answer.textEn = "A log of " + answer.result.verdict.call +
                      " was received before: a new version needs the key given with the first "
                      "receipt. Nothing was stored.";
      answer.textRu = "Отчёт " + answer.result.verdict.call +
                      " уже получен: для новой версии нужен ключ из первой квитанции. Ничего не "
                      "сохранено.";
      break;
  }
  // The default status of 500 remains only for a result kind outside these four.
  return answer;
}
