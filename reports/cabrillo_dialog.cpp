/*
 * Describes the Cabrillo header dialog's controls as data and moves texts between the log header
 * and a flat set of dialog fields. A table pairs each control id with its kind and a pointer to
 * the member of CabrilloDialogFields it shows, so a window can fill or read every control in one
 * loop over CabrilloDialogExchange. DialogFieldsFromHeader fills the fields before the dialog
 * runs, and CopyDialogFieldsToHeader writes them back once it is confirmed. ComboBoxSelection
 * picks the list entry that matches a combo box's stored text.
 */
#include "reports/cabrillo_dialog.h"

#include "common/string_util.h"
#include "resources/cabrillo_dialog_ids.h"

namespace {

using F = CabrilloDialogFields;
constexpr auto kEdit = CabrilloControlKind::edit;
constexpr auto kCombo = CabrilloControlKind::comboBox;
// One row per control. The pointer-to-member lets a caller read or write fields.*field without
// naming the member, so a new control needs only a new row here and its member in the fields
// struct.
const std::vector<CabrilloControl> g_controls = {
    {IDC_CABRILLO_CALLSIGN, kEdit, &F::callsign},
    {IDC_CABRILLO_CLAIMED, kEdit, &F::claimed},
    {IDC_CABRILLO_CLUB, kEdit, &F::club},
    {IDC_CABRILLO_CATEGORY, kCombo, &F::category},
    {IDC_CABRILLO_CONTEST, kEdit, &F::contest},
    {IDC_CABRILLO_EMAIL, kEdit, &F::email},
    {IDC_CABRILLO_NAME, kEdit, &F::name},
    {IDC_CABRILLO_OPERATORS, kEdit, &F::operators},
    {IDC_CABRILLO_SOAPBOX, kEdit, &F::soapbox},
    {IDC_CABRILLO_ADDRESS, kEdit, &F::address},
    {IDC_CABRILLO_BAND, kCombo, &F::band},
    {IDC_CABRILLO_LOCATION, kEdit, &F::location},
    {IDC_CABRILLO_TRANSMITTER, kCombo, &F::transmitter},
    {IDC_CABRILLO_ADDRESS_CITY, kEdit, &F::addressCity},
    {IDC_CABRILLO_ADDRESS_POSTALCODE, kEdit, &F::addressPostalCode},
    {IDC_CABRILLO_ADDRESS_COUNTRY, kEdit, &F::addressCountry},
    {IDC_CABRILLO_POWER, kCombo, &F::power},
};

}  // namespace

const std::vector<CabrilloControl>& CabrilloDialogExchange() {
  return g_controls;
}

// Copies each header text as it currently stands, so the header must already be loaded; the
// address and soapbox are shown as they are at this moment.
CabrilloDialogFields DialogFieldsFromHeader(const CCabrilloLog& header) {
  CabrilloDialogFields fields;
  fields.callsign = header.m_strCall;
  fields.claimed = header.m_strClaimed;
  fields.club = header.m_strClub;
  fields.category = header.m_strCategory;
  fields.contest = header.m_strContest;
  fields.email = header.m_strEmail;
  fields.name = header.m_strName;
  fields.operators = header.m_strOperators;
  fields.soapbox = header.m_strSoapbox;
  fields.address = header.m_strAddress;
  fields.band = header.m_strBand;
  fields.location = header.m_strLocation;
  fields.transmitter = header.m_strTransmitter;
  fields.addressCity = header.m_strAddressCity;
  fields.addressPostalCode = header.m_strAddressPostalCode;
  fields.addressCountry = header.m_strAddressCountry;
  fields.power = header.m_strPower;
  return fields;
}

// Overwrites the header members one by one from the fields. The header pointer must not be null.
void CopyDialogFieldsToHeader(const CabrilloDialogFields& fields, CCabrilloLog* header) {
  header->m_strCall = fields.callsign;
  header->m_strClub = fields.club;
  header->m_strCategory = fields.category;
  header->m_strContest = fields.contest;
  header->m_strEmail = fields.email;
  header->m_strName = fields.name;
  header->m_strOperators = fields.operators;
  header->m_strSoapbox = fields.soapbox;
  header->m_strAddress = fields.address;
  header->m_strBand = fields.band;
  header->m_strLocation = fields.location;
  header->m_strTransmitter = fields.transmitter;
  header->m_strAddressCity = fields.addressCity;
  header->m_strAddressPostalCode = fields.addressPostalCode;
  header->m_strAddressCountry = fields.addressCountry;
  header->m_strPower = fields.power;
}

// Returns the index of the first entry for which StartsWithNoCase accepts the text as its start,
// so a stored text can select a longer list entry. With entries {"HIGH", "LOW"} and text "LOW" it
// gives 1. It returns -1 when no entry matches, and the window then sets the text directly
// instead.
int ComboBoxSelection(const std::vector<std::string>& entries, const std::string& text) {
  for (size_t i = 0; i < entries.size(); ++i) {
    if (StartsWithNoCase(entries[i], text)) return static_cast<int>(i);
  }
  return -1;
}
