/*
 * Keeps the country rows as compile-time literals and copies them once into a vector of
 * CountryInfo, splitting the language text of each row into separate tags on the way. A row's
 * position in that vector is its id: the lookup by code yields a position, and the name and
 * continent getters turn a position back into text. Callers normally go through the shared
 * instance, which is filled during the first request for it and offers only const access
 * afterwards. The row count declared in the header ties the two sides together, being both the
 * size checked at compile time and the upper bound of the ids.
 */
#include "model/country/country_data.hpp"

#include <utility>

namespace bluegray {
namespace {

// An aggregate of literal pointers and floats, which is what lets the whole table be constexpr; it
// owns no memory. The rows below are filled by position, so the order of these fields is part of
// the table's format: swapping two fields of the same type would still compile and silently
// exchange their values in every row.
struct Row {
    // The key that GetCountryID searches for. Nothing checks at compile time that a code appears
    // once; with a duplicate, the search would stop at the earlier row and the later one could be
    // reached by its position alone.
    const char* code;
    const char* name;
    // The last row holds "Unknown" both here and as its name, the same text as
    // CountryData::kUnknown. The getters therefore answer alike for the unknown country and for an
    // id out of range.
    const char* continent;
    // Degrees, positive to the east and negative to the west: the "US" row has -97, the "JP" row
    // 138. Longitude stands before latitude here, in the rows and in the CountryInfo constructors,
    // the reverse of the usual spoken order.
    float lng;
    // Degrees, positive to the north, so "AU" has -27 and "AQ" has -90. The rows "AX", "CW", "XK"
    // and "XX" hold 0 for both coordinates, so a 0, 0 pair cannot be read as a measured centre.
    float lat;
    // Language tags separated by single spaces; an empty text is one empty tag.
    const char* languages;
};

// ISO 3166-1 alpha-2 codes as the game knows them: every current code but "BL", with the former
// Netherlands Antilles ("AN"), Kosovo ("XK") and, last, the unknown country ("XX").
constexpr Row kRows[] = {
    {"AD", "Andorra", "Europe", 1.6f, 42.5f, "ca"},
    {"AE", "United Arab Emirates", "Asia", 54.0f, 24.0f, "ar-AE fa en hi ur"},
    {"AF", "Afghanistan", "Asia", 65.0f, 33.0f, "fa-AF ps uz-AF tk"},
    {"AG", "Antigua and Barbuda", "North America", -61.8f, 17.05f, "en-AG"},
    {"AI", "Anguilla", "North America", -63.1667f, 18.25f, "en-AI"},
    {"AL", "Albania", "Europe", 20.0f, 41.0f, "sq el"},
    {"AM", "Armenia", "Asia", 45.0f, 40.0f, "hy"},
    {"AN", "Netherlands Antilles", "North America", -68.75f, 12.25f, "nl-AN en es"},
    {"AO", "Angola", "Africa", 18.5f, -12.5f, "pt-AO"},
    {"AQ", "Antarctica", "Antarctica", 0.0f, -90.0f, ""},
    {"AR", "Argentina", "South America", -64.0f, -34.0f, "es-AR en it de fr gn"},
    {"AS", "American Samoa", "Oceania", -170.0f, -14.3333f, "en-AS sm to"},
    {"AT", "Austria", "Europe", 13.3333f, 47.3333f, "de-AT hr hu sl"},
    {"AU", "Australia", "Oceania", 133.0f, -27.0f, "en-AU"},
    {"AW", "Aruba", "North America", -69.9667f, 12.5f, "nl-AW pap es en"},
    {"AX", "Åland", "Europe", 0.0f, 0.0f, "sv-AX"},
    {"AZ", "Azerbaijan", "Asia", 47.5f, 40.5f, "az ru hy"},
    {"BA", "Bosnia and Herzegovina", "Europe", 18.0f, 44.0f, "bs hr-BA sr-BA"},
    {"BB", "Barbados", "North America", -59.5333f, 13.1667f, "en-BB"},
    {"BD", "Bangladesh", "Asia", 90.0f, 24.0f, "bn-BD en"},
    {"BE", "Belgium", "Europe", 4.0f, 50.8333f, "nl-BE fr-BE de-BE"},
    {"BF", "Burkina Faso", "Africa", -2.0f, 13.0f, "fr-BF mos"},
    {"BG", "Bulgaria", "Europe", 25.0f, 43.0f, "bg tr-BG rom"},
    {"BH", "Bahrain", "Asia", 50.55f, 26.0f, "ar-BH en fa ur"},
    {"BI", "Burundi", "Africa", 30.0f, -3.5f, "fr-BI rn"},
    {"BJ", "Benin", "Africa", 2.25f, 9.5f, "fr-BJ"},
    {"BM", "Bermuda", "North America", -64.75f, 32.3333f, "en-BM pt"},
    {"BN", "Brunei", "Asia", 114.6667f, 4.5f, "ms-BN en-BN"},
    {"BO", "Bolivia", "South America", -65.0f, -17.0f, "es-BO qu ay"},
    {"BQ", "Bonaire, Sint Eustatius and Saba", "North America", -68.25f, 12.15f, "nl pap en"},
    {"BR", "Brazil", "South America", -55.0f, -10.0f, "pt-BR es en fr"},
    {"BS", "Bahamas", "North America", -76.0f, 24.25f, "en-BS"},
    {"BT", "Bhutan", "Asia", 90.5f, 27.5f, "dz"},
    {"BV", "Bouvet Island", "Antarctica", 3.4f, -54.4333f, ""},
    {"BW", "Botswana", "Africa", 24.0f, -22.0f, "en-BW tn-BW"},
    {"BY", "Belarus", "Europe", 28.0f, 53.0f, "be ru"},
    {"BZ", "Belize", "North America", -88.75f, 17.25f, "en-BZ es"},
    {"CA", "Canada", "North America", -95.0f, 60.0f, "en-CA fr-CA iu"},
    {"CC", "Cocos (Keeling) Islands", "Asia", 96.8333f, -12.5f, "ms-CC en"},
    {"CD", "DR Congo", "Africa", 25.0f, 0.0f, "fr-CD ln ktu kg sw lua"},
    {"CF", "Central African Republic", "Africa", 21.0f, 7.0f, "fr-CF sg ln kg"},
    {"CG", "Congo", "Africa", 15.0f, -1.0f, "fr-CG kg ln-CG"},
    {"CH", "Switzerland", "Europe", 8.0f, 47.0f, "de-CH fr-CH it-CH rm"},
    {"CI", "Ivory Coast", "Africa", -5.0f, 8.0f, "fr-CI"},
    {"CK", "Cook Islands", "Oceania", -159.7667f, -21.2333f, "en-CK mi"},
    {"CL", "Chile", "South America", -71.0f, -30.0f, "es-CL"},
    {"CM", "Cameroon", "Africa", 12.0f, 6.0f, "en-CM fr-CM"},
    {"CN", "China", "Asia", 105.0f, 35.0f, "zh-CN yue wuu dta ug za"},
    {"CO", "Colombia", "South America", -72.0f, 4.0f, "es-CO"},
    {"CR", "Costa Rica", "North America", -84.0f, 10.0f, "es-CR en"},
    {"CU", "Cuba", "North America", -80.0f, 21.5f, "es-CU pap"},
    {"CV", "Cabo Verde", "Africa", -24.0f, 16.0f, "pt-CV"},
    {"CW", "Curacao", "North America", 0.0f, 0.0f, "nl pap"},
    {"CX", "Christmas Island", "Asia", 105.6667f, -10.5f, "en ms-CC zh"},
    {"CY", "Cyprus", "Europe", 33.0f, 35.0f, "el-CY tr-CY en"},
    {"CZ", "Czechia", "Europe", 15.5f, 49.75f, "cs sk"},
    {"DE", "Germany", "Europe", 9.0f, 51.0f, "de"},
    {"DJ", "Djibouti", "Africa", 43.0f, 11.5f, "fr-DJ ar so-DJ aa"},
    {"DK", "Denmark", "Europe", 10.0f, 56.0f, "da-DK en fo de-DK"},
    {"DM", "Dominica", "North America", -61.3333f, 15.4167f, "en-DM"},
    {"DO", "Dominican Republic", "North America", -70.6667f, 19.0f, "es-DO"},
    {"DZ", "Algeria", "Africa", 3.0f, 28.0f, "ar-DZ fr"},
    {"EC", "Ecuador", "South America", -77.5f, -2.0f, "es-EC"},
    {"EE", "Estonia", "Europe", 26.0f, 59.0f, "et ru"},
    {"EG", "Egypt", "Africa", 30.0f, 27.0f, "ar-EG en fr"},
    {"EH", "Western Sahara", "Africa", -13.0f, 24.5f, "ar mey"},
    {"ER", "Eritrea", "Africa", 39.0f, 15.0f, "aa-ER ar tig kun ti-ER"},
    {"ES", "Spain", "Europe", -4.0f, 40.0f, "es-ES ca gl eu oc"},
    {"ET", "Ethiopia", "Africa", 38.0f, 8.0f, "am en-ET om-ET ti-ET so-ET sid"},
    {"FI", "Finland", "Europe", 26.0f, 64.0f, "fi-FI sv-FI smn"},
    {"FJ", "Fiji", "Oceania", 175.0f, -18.0f, "en-FJ fj"},
    {"FK", "Falkland Islands", "South America", -59.0f, -51.75f, "en-FK"},
    {"FM", "Micronesia", "Oceania", 158.25f, 6.9167f, "en-FM chk pon yap kos uli woe nkr kpg"},
    {"FO", "Faroe Islands", "Europe", -7.0f, 62.0f, "fo da-FO"},
    {"FR", "France", "Europe", 2.0f, 46.0f, "fr-FR frp br co ca eu oc"},
    {"GA", "Gabon", "Africa", 11.75f, -1.0f, "fr-GA"},
    {"GB", "United Kingdom", "Europe", -2.0f, 54.0f, "en-GB cy-GB gd"},
    {"GD", "Grenada", "North America", -61.6667f, 12.1167f, "en-GD"},
    {"GE", "Georgia", "Asia", 43.5f, 42.0f, "ka ru hy az"},
    {"GF", "French Guiana", "South America", -53.0f, 4.0f, "fr-GF"},
    {"GG", "Guernsey", "Europe", -2.56f, 49.5f, "en nrf"},
    {"GH", "Ghana", "Africa", -2.0f, 8.0f, "en-GH ak ee tw"},
    {"GI", "Gibraltar", "Europe", -5.3667f, 36.1833f, "en-GI es it pt"},
    {"GL", "Greenland", "North America", -40.0f, 72.0f, "kl da-GL en"},
    {"GM", "Gambia", "Africa", -16.5667f, 13.4667f, "en-GM mnk wof wo ff"},
    {"GN", "Guinea", "Africa", -10.0f, 11.0f, "fr-GN"},
    {"GP", "Guadeloupe", "North America", -61.5833f, 16.25f, "fr-GP"},
    {"GQ", "Equatorial Guinea", "Africa", 10.0f, 2.0f, "es-GQ fr"},
    {"GR", "Greece", "Europe", 22.0f, 39.0f, "el-GR en fr"},
    {"GS", "South Georgia and the South Sandwich Islands", "Antarctica", -37.0f, -54.5f, "en"},
    {"GT", "Guatemala", "North America", -90.25f, 15.5f, "es-GT"},
    {"GU", "Guam", "Oceania", 144.7833f, 13.4667f, "en-GU ch-GU"},
    {"GW", "Guinea-Bissau", "Africa", -15.0f, 12.0f, "pt-GW pov"},
    {"GY", "Guyana", "South America", -59.0f, 5.0f, "en-GY"},
    {"HK", "Hong Kong", "Asia", 114.1667f, 22.25f, "zh-HK yue zh en"},
    {"HM", "Heard Island and McDonald Islands", "Antarctica", 72.5167f, -53.1f, ""},
    {"HN", "Honduras", "North America", -86.5f, 15.0f, "es-HN cab miq"},
    {"HR", "Croatia", "Europe", 15.5f, 45.1667f, "hr-HR sr"},
    {"HT", "Haiti", "North America", -72.4167f, 19.0f, "ht fr-HT"},
    {"HU", "Hungary", "Europe", 20.0f, 47.0f, "hu-HU"},
    {"ID", "Indonesia", "Asia", 120.0f, -5.0f, "id en nl jv"},
    {"IE", "Ireland", "Europe", -8.0f, 53.0f, "en-IE ga-IE"},
    {"IL", "Israel", "Asia", 34.75f, 31.5f, "he ar-IL en-IL"},
    {"IM", "Isle of Man", "Europe", -4.55f, 54.23f, "en gv"},
    {"IN", "India", "Asia", 77.0f, 20.0f, "en-IN hi bn te mr ta ur gu kn ml or pa as"},
    {"IO", "British Indian Ocean Territory", "Asia", 71.5f, -6.0f, "en-IO"},
    {"IQ", "Iraq", "Asia", 44.0f, 33.0f, "ar-IQ ku hy"},
    {"IR", "Iran", "Asia", 53.0f, 32.0f, "fa-IR ku"},
    {"IS", "Iceland", "Europe", -18.0f, 65.0f, "is en de da sv no"},
    {"IT", "Italy", "Europe", 12.8333f, 42.8333f, "it-IT de-IT fr-IT sc ca co sl"},
    {"JE", "Jersey", "Europe", -2.13f, 49.21f, "en fr nrf"},
    {"JM", "Jamaica", "North America", -77.5f, 18.25f, "en-JM"},
    {"JO", "Jordan", "Asia", 36.0f, 31.0f, "ar-JO en"},
    {"JP", "Japan", "Asia", 138.0f, 36.0f, "ja"},
    {"KE", "Kenya", "Africa", 38.0f, 1.0f, "en-KE sw-KE"},
    {"KG", "Kyrgyzstan", "Asia", 75.0f, 41.0f, "ky uz ru"},
    {"KH", "Cambodia", "Asia", 105.0f, 13.0f, "km fr en"},
    {"KI", "Kiribati", "Oceania", 173.0f, 1.4167f, "en-KI gil"},
    {"KM", "Comoros", "Africa", 44.25f, -12.1667f, "ar fr-KM"},
    {"KN", "Saint Kitts and Nevis", "North America", -62.75f, 17.3333f, "en-KN"},
    {"KP", "North Korea", "Asia", 127.0f, 40.0f, "ko-KP"},
    {"KR", "South Korea", "Asia", 127.5f, 37.0f, "ko-KR en"},
    {"KW", "Kuwait", "Asia", 47.6581f, 29.3375f, "ar-KW en"},
    {"KY", "Cayman Islands", "North America", -80.5f, 19.5f, "en-KY"},
    {"KZ", "Kazakhstan", "Asia", 68.0f, 48.0f, "kk ru"},
    {"LA", "Laos", "Asia", 105.0f, 18.0f, "lo fr en"},
    {"LB", "Lebanon", "Asia", 35.8333f, 33.8333f, "ar-LB fr-LB en hy"},
    {"LC", "Saint Lucia", "North America", -61.1333f, 13.8833f, "en-LC"},
    {"LI", "Liechtenstein", "Europe", 9.5333f, 47.1667f, "de-LI"},
    {"LK", "Sri Lanka", "Asia", 81.0f, 7.0f, "si ta en"},
    {"LR", "Liberia", "Africa", -9.5f, 6.5f, "en-LR"},
    {"LS", "Lesotho", "Africa", 28.5f, -29.5f, "en-LS st zu xh"},
    {"LT", "Lithuania", "Europe", 24.0f, 56.0f, "lt ru pl"},
    {"LU", "Luxembourg", "Europe", 6.1667f, 49.75f, "lb de-LU fr-LU"},
    {"LV", "Latvia", "Europe", 25.0f, 57.0f, "lv ru lt"},
    {"LY", "Libya", "Africa", 17.0f, 25.0f, "ar-LY it en"},
    {"MA", "Morocco", "Africa", -5.0f, 32.0f, "ar-MA ber fr"},
    {"MC", "Monaco", "Europe", 7.4f, 43.7333f, "fr-MC en it"},
    {"MD", "Moldova", "Europe", 29.0f, 47.0f, "ro ru gag tr"},
    {"ME", "Montenegro", "Europe", 19.0f, 42.0f, "sr hu bs sq hr rom"},
    {"MF", "Saint Martin", "North America", -63.0833f, 18.0833f, "fr"},
    {"MG", "Madagascar", "Africa", 47.0f, -20.0f, "fr-MG mg"},
    {"MH", "Marshall Islands", "Oceania", 168.0f, 9.0f, "mh en-MH"},
    {"MK", "North Macedonia", "Europe", 22.0f, 41.8333f, "mk sq tr rmm sr"},
    {"ML", "Mali", "Africa", -4.0f, 17.0f, "fr-ML bm"},
    {"MM", "Myanmar", "Asia", 98.0f, 22.0f, "my"},
    {"MN", "Mongolia", "Asia", 105.0f, 46.0f, "mn ru"},
    {"MO", "Macao", "Asia", 113.55f, 22.1667f, "zh zh-MO pt"},
    {"MP", "Northern Mariana Islands", "Oceania", 145.75f, 15.2f, "fil tl zh ch-MP en-MP"},
    {"MQ", "Martinique", "North America", -61.0f, 14.6667f, "fr-MQ"},
    {"MR", "Mauritania", "Africa", -12.0f, 20.0f, "ar-MR fuc snk fr mey wo"},
    {"MS", "Montserrat", "North America", -62.2f, 16.75f, "en-MS"},
    {"MT", "Malta", "Europe", 14.5833f, 35.8333f, "mt en-MT"},
    {"MU", "Mauritius", "Africa", 57.55f, -20.2833f, "en-MU bho fr"},
    {"MV", "Maldives", "Asia", 73.0f, 3.25f, "dv en"},
    {"MW", "Malawi", "Africa", 34.0f, -13.5f, "ny yao tum swk"},
    {"MX", "Mexico", "North America", -102.0f, 23.0f, "es-MX"},
    {"MY", "Malaysia", "Asia", 112.5f, 2.5f, "ms-MY en zh ta te ml pa th"},
    {"MZ", "Mozambique", "Africa", 35.0f, -18.25f, "pt-MZ vmw"},
    {"NA", "Namibia", "Africa", 17.0f, -22.0f, "en-NA af de hz naq"},
    {"NC", "New Caledonia", "Oceania", 165.5f, -21.5f, "fr-NC"},
    {"NE", "Niger", "Africa", 8.0f, 16.0f, "fr-NE ha kr dje"},
    {"NF", "Norfolk Island", "Oceania", 167.95f, -29.0333f, "en-NF"},
    {"NG", "Nigeria", "Africa", 8.0f, 10.0f, "en-NG ha yo ig ff"},
    {"NI", "Nicaragua", "North America", -85.0f, 13.0f, "es-NI en"},
    {"NL", "Netherlands", "Europe", 5.75f, 52.5f, "nl-NL fy-NL"},
    {"NO", "Norway", "Europe", 10.0f, 62.0f, "no nb nn se fi"},
    {"NP", "Nepal", "Asia", 84.0f, 28.0f, "ne en"},
    {"NR", "Nauru", "Oceania", 166.9167f, -0.5333f, "na en-NR"},
    {"NU", "Niue", "Oceania", -169.8667f, -19.0333f, "niu en-NU"},
    {"NZ", "New Zealand", "Oceania", 174.0f, -41.0f, "en-NZ mi"},
    {"OM", "Oman", "Asia", 57.0f, 21.0f, "ar-OM en bal ur"},
    {"PA", "Panama", "North America", -80.0f, 9.0f, "es-PA en"},
    {"PE", "Peru", "South America", -76.0f, -10.0f, "es-PE qu ay"},
    {"PF", "French Polynesia", "Oceania", -140.0f, -15.0f, "fr-PF ty"},
    {"PG", "Papua New Guinea", "Oceania", 147.0f, -6.0f, "en-PG ho meu tpi"},
    {"PH", "Philippines", "Asia", 122.0f, 13.0f,
     "tl en-PH fil ceb ilo hil war pam bik bcl pag mrw tsg mdh cbk krj sgd msb akl ibg yka mta abx"},
    {"PK", "Pakistan", "Asia", 70.0f, 30.0f, "ur-PK en-PK pa sd ps brh"},
    {"PL", "Poland", "Europe", 20.0f, 52.0f, "pl"},
    {"PM", "Saint Pierre and Miquelon", "North America", -56.3333f, 46.8333f, "fr-PM"},
    {"PN", "Pitcairn Islands", "Oceania", -127.4f, -24.7f, "en-PN"},
    {"PR", "Puerto Rico", "North America", -66.5f, 18.25f, "en-PR es-PR"},
    {"PS", "Palestine", "Asia", 35.25f, 32.0f, "ar-PS"},
    {"PT", "Portugal", "Europe", -8.0f, 39.5f, "pt-PT mwl"},
    {"PW", "Palau", "Oceania", 134.5f, 7.5f, "pau sov en-PW tox ja fil zh"},
    {"PY", "Paraguay", "South America", -58.0f, -23.0f, "es-PY gn"},
    {"QA", "Qatar", "Asia", 51.25f, 25.5f, "ar-QA es"},
    {"RE", "Réunion", "Africa", 55.6f, -21.1f, "fr-RE"},
    {"RO", "Romania", "Europe", 25.0f, 46.0f, "ro hu rom"},
    {"RS", "Serbia", "Europe", 21.0f, 44.0f, "sr hu bs rom"},
    {"RU", "Russia", "Europe", 100.0f, 60.0f,
     "ru tt xal cau ady kv ce tyv cv udm tut mns bua myv mdf chm ba inh kbd krc av sah nog"},
    {"RW", "Rwanda", "Africa", 30.0f, -2.0f, "rw en-RW fr-RW sw"},
    {"SA", "Saudi Arabia", "Asia", 45.0f, 25.0f, "ar-SA"},
    {"SB", "Solomon Islands", "Oceania", 159.0f, -8.0f, "en-SB tpi"},
    {"SC", "Seychelles", "Africa", 55.6667f, -4.5833f, "en-SC fr-SC"},
    {"SD", "Sudan", "Africa", 30.0f, 15.0f, "ar-SD en fia"},
    {"SE", "Sweden", "Europe", 15.0f, 62.0f, "sv-SE se sma fi-SE"},
    {"SG", "Singapore", "Asia", 103.8f, 1.3667f, "cmn en-SG ms-SG ta-SG zh-SG"},
    {"SH", "Saint Helena", "Africa", -5.7f, -15.9333f, "en-SH"},
    {"SI", "Slovenia", "Europe", 15.0f, 46.0f, "sl sh"},
    {"SJ", "Svalbard and Jan Mayen", "Europe", 20.0f, 78.0f, "no ru"},
    {"SK", "Slovakia", "Europe", 19.5f, 48.6667f, "sk hu"},
    {"SL", "Sierra Leone", "Africa", -11.5f, 8.5f, "en-SL men tem"},
    {"SM", "San Marino", "Europe", 12.4167f, 43.7667f, "it-SM"},
    {"SN", "Senegal", "Africa", -14.0f, 14.0f, "fr-SN wo fuc mnk"},
    {"SO", "Somalia", "Africa", 49.0f, 10.0f, "so-SO ar-SO it en-SO"},
    {"SR", "Suriname", "South America", -56.0f, 4.0f, "nl-SR en srn hns jv"},
    {"SS", "South Sudan", "Africa", 30.0f, 7.0f, "en"},
    {"ST", "São Tomé and Príncipe", "Africa", 7.0f, 1.0f, "pt-ST"},
    {"SV", "El Salvador", "North America", -88.9167f, 13.8333f, "es-SV"},
    {"SX", "Sint Maarten", "North America", -63.05f, 18.0333f, "nl en"},
    {"SY", "Syria", "Asia", 38.0f, 35.0f, "ar-SY ku hy arc fr en"},
    {"SZ", "Eswatini", "Africa", 31.5f, -26.5f, "en-SZ ss-SZ"},
    {"TC", "Turks and Caicos Islands", "North America", -71.5833f, 21.75f, "en-TC"},
    {"TD", "Chad", "Africa", 19.0f, 15.0f, "fr-TD ar-TD sre"},
    {"TF", "French Southern Territories", "Antarctica", 67.0f, -43.0f, "fr"},
    {"TG", "Togo", "Africa", 1.1667f, 8.0f, "fr-TG ee hna kbp dag ha"},
    {"TH", "Thailand", "Asia", 100.0f, 15.0f, "th en"},
    {"TJ", "Tajikistan", "Asia", 71.0f, 39.0f, "tg ru"},
    {"TK", "Tokelau", "Oceania", -172.0f, -9.0f, "tkl en-TK"},
    {"TL", "Timor-Leste", "Oceania", 125.5167f, -8.55f, "tet pt-TL id en"},
    {"TM", "Turkmenistan", "Asia", 60.0f, 40.0f, "tk ru uz"},
    {"TN", "Tunisia", "Africa", 9.0f, 34.0f, "ar-TN fr"},
    {"TO", "Tonga", "Oceania", -175.0f, -20.0f, "to en-TO"},
    {"TR", "Turkey", "Asia", 35.0f, 39.0f, "tr-TR ku diq az av"},
    {"TT", "Trinidad and Tobago", "North America", -61.0f, 11.0f, "en-TT hns fr es zh"},
    {"TV", "Tuvalu", "Oceania", 178.0f, -8.0f, "tvl en sm gil"},
    {"TW", "Taiwan", "Asia", 121.0f, 23.5f, "zh-TW zh nan hak"},
    {"TZ", "Tanzania", "Africa", 35.0f, -6.0f, "sw-TZ en ar"},
    {"UA", "Ukraine", "Europe", 32.0f, 49.0f, "uk ru-UA rom pl hu"},
    {"UG", "Uganda", "Africa", 32.0f, 1.0f, "en-UG lg sw ar"},
    {"UM", "U.S. Minor Outlying Islands", "Oceania", 166.6f, 19.2833f, "en-UM"},
    {"US", "United States", "North America", -97.0f, 38.0f, "en-US es-US haw fr"},
    {"UY", "Uruguay", "South America", -56.0f, -33.0f, "es-UY"},
    {"UZ", "Uzbekistan", "Asia", 64.0f, 41.0f, "uz tg kaa ru"},
    {"VA", "Vatican City", "Europe", 12.45f, 41.9f, "la it fr"},
    {"VC", "Saint Vincent and the Grenadines", "North America", -61.2f, 13.25f, "en-VC fr"},
    {"VE", "Venezuela", "South America", -66.0f, 8.0f, "es-VE"},
    {"VG", "British Virgin Islands", "North America", -64.5f, 18.5f, "en-VG"},
    {"VI", "U.S. Virgin Islands", "North America", -64.8333f, 18.3333f, "en-VI"},
    {"VN", "Vietnam", "Asia", 106.0f, 16.0f, "vi en fr zh km"},
    {"VU", "Vanuatu", "Oceania", 167.0f, -16.0f, "bi en-VU fr-VU"},
    {"WF", "Wallis and Futuna", "Oceania", -176.2f, -13.3f, "wls fud fr-WF"},
    {"WS", "Samoa", "Oceania", -172.3333f, -13.5833f, "sm en-WS"},
    {"XK", "Kosovo", "Europe", 0.0f, 0.0f, "sq sr"},
    {"YE", "Yemen", "Asia", 48.0f, 15.0f, "ar-YE"},
    {"YT", "Mayotte", "Africa", 45.1667f, -12.8333f, "fr-YT"},
    {"ZA", "South Africa", "Africa", 24.0f, -29.0f, "zu xh af nso en-ZA tn st ts ss ve nr"},
    {"ZM", "Zambia", "Africa", 30.0f, -15.0f, "en-ZM bem loz lun lue ny toi"},
    {"ZW", "Zimbabwe", "Africa", 30.0f, -20.0f, "en-ZW sn nr nd"},
    {"XX", "Unknown", "Unknown", 0.0f, 0.0f, "en"},
};
// The name and continent getters test an id against kCount and then index the vector without a
// further check, so the two numbers must agree. With fewer rows than kCount the last ids would
// read past the end; with more, the last rows would be answered as "Unknown". Adding or removing a
// row therefore needs kCount changed in the same step, or the build stops here.
static_assert(sizeof(kRows) / sizeof(kRows[0]) == CountryData::kCount);

// Cuts the text at each space and returns copies of the pieces in their order, so the result does
// not depend on the text living on. A text with n spaces gives n + 1 tags: "en-CA fr-CA iu" has
// two spaces and gives three. The result thus has at least one element, which is where the table's
// promise of a never empty language list comes from.
std::vector<std::string> Tags(std::string_view text) {
    std::vector<std::string> tags;
    // Index of the first character of the tag being read.
    std::size_t start = 0;
    // The loop ends only by the return inside it. It does end, because each pass that finds a
    // space moves start beyond that space, until no space is left.
    while (true) {
        // After a space at the very end of the text, start would equal the text's length. Both
        // find and substr accept that position: the search finds nothing and the piece is empty,
        // so no exception is raised.
        const std::size_t space = text.find(' ', start);
        // The second argument of substr is a length, not an end position, hence the subtraction.
        // For "sq el" the first pass has start 0 and space 2 and takes 2 characters, "sq"; the
        // second has start 3 and no space, and npos takes everything that remains, "el".
        tags.emplace_back(text.substr(start, space == std::string_view::npos ? text.npos : space - start));
        // Tested only after the piece was added, since the last tag has no space behind it and
        // would otherwise be lost. The same order makes an empty text yield its one empty tag.
        if (space == std::string_view::npos) return tags;
        // Steps over exactly one character, so two spaces in a row would produce an empty tag
        // between them.
        start = space + 1;
    }
}

}  // namespace

// The coordinates keep their default of 0 and the language list stays empty, without even an empty
// tag. The texts are taken by value and moved, so a caller that hands over temporaries pays for no
// second copy.
CountryInfo::CountryInfo(std::string code, std::string name, std::string continent)
    : countryCode(std::move(code)), countryName(std::move(name)), continentName(std::move(continent)) {}

// Both coordinates are floats, so arguments given in the wrong order compile without a complaint;
// longitude goes first. The language list stays empty here too.
CountryInfo::CountryInfo(std::string code, std::string name, std::string continent, float longitude,
                         float latitude)
    : countryCode(std::move(code)),
      countryName(std::move(name)),
      continentName(std::move(continent)),
      lng(longitude),
      lat(latitude) {}

// The form the table is built with. The tags are stored as given, with no check for an empty list:
// that the table's rows have at least one tag rests on Tags alone.
CountryInfo::CountryInfo(std::string code, std::string name, std::string continent, float longitude,
                         float latitude, std::vector<std::string> languageTags)
    : countryCode(std::move(code)),
      countryName(std::move(name)),
      continentName(std::move(continent)),
      lng(longitude),
      lat(latitude),
      languages(std::move(languageTags)) {}

// Appends the rows in the order of kRows, which fixes the ids: "AD" becomes 0, "AE" 1 and "XX"
// 250. A row inserted in the middle raises the id of every row after it, so an id is only
// meaningful against the same table, while the code stays the same.
CountryData::CountryData() {
    // Takes the room for all rows at once, so the records and their strings are not moved to
    // larger blocks while the table fills.
    countryInfo_.reserve(kCount);
    for (const Row& row : kRows)
        countryInfo_.emplace_back(row.code, row.name, row.continent, row.lng, row.lat, Tags(row.languages));
}

// The reference stays valid until static objects are destroyed at the end of the program, so
// callers may keep it, and pointers from Find along with it.
const CountryData& CountryData::Shared() {
    // A local static is initialised by the first call that reaches it; threads arriving at the
    // same time wait until the constructor is done. This is why no lock is needed here, and the
    // const keeps later readers from needing one.
    static const CountryData table;
    return table;
}

// Walks the rows from the front. A binary search over the whole vector would not do, because "XX"
// stands behind "ZW", out of alphabetical order. "AF" is compared with "AD" and "AE" before it
// matches at 2; "af" or an empty code matches nothing and gives -1, whereas "XX" is a row like the
// others and gives 250.
std::int32_t CountryData::GetCountryID(std::string_view code) const {
    for (std::size_t i = 0; i < countryInfo_.size(); ++i) {
        // Compares length and characters, so neither "A" nor "ADX" matches "AD". The cast loses
        // nothing, as the index stays below kCount.
        if (countryInfo_[i].countryCode == code) return static_cast<std::int32_t>(i);
    }
    // Lies outside the range the id getters accept, which lets their overloads by code pass this
    // result straight on and answer "Unknown" without a test of their own.
    return -1;
}

// Returns a copy, so the caller may change or keep the text without touching the table.
std::string CountryData::GetCountryName(std::int32_t id) const {
    // The negative case has to be caught before the cast below, where -1 would turn into a huge
    // unsigned index. The last id with a row is 250; 251 is already refused.
    if (id < 0 || id >= kCount) return kUnknown;
    return countryInfo_[static_cast<std::size_t>(id)].countryName;
}

// Follows the same bounds as the country name. Since "Unknown" is also the text of the last row, a
// caller that must tell an unlisted code from "XX" has to look at GetCountryID or Find instead.
std::string CountryData::GetContinentName(std::int32_t id) const {
    if (id < 0 || id >= kCount) return kUnknown;
    return countryInfo_[static_cast<std::size_t>(id)].continentName;
}

// Gives access to the whole record, including the coordinates and languages that the id getters do
// not offer. The pointer leads into this object's vector: the caller does not own it, and it holds
// only as long as this CountryData lives. It is null for a code that is not listed, so test it
// before use; "XX" does have a row and gives a real pointer.
const CountryInfo* CountryData::Find(std::string_view code) const {
    const std::int32_t id = GetCountryID(code);
    // Testing for a negative id is enough, because GetCountryID returns either -1 or an index it
    // has just visited.
    return id < 0 ? nullptr : &countryInfo_[static_cast<std::size_t>(id)];
}

}  // namespace bluegray
