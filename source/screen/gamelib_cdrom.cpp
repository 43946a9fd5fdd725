// The CD-ROM check of the series drive and the texts that end a program
// when that drive is wrong.
#include <cstdlib>

#include "foundation/fatal.h"
#include "platform/ascii.h"
#include "platform/console.h"
#include "platform/dos.h"
#include "screen/gamelib.h"
#include "screen/helpdesk_pager.h"

namespace {

// Only the presence of the variable counts; its content is not looked at.
bool cdrom_check_skipped() { return std::getenv("KELVORA_CDROM") != nullptr; }

void log_drive(const char* label, char letter) { support_log("%-25.25s: %c:", label, letter); }

void log_version() {
  int16_t major = 0, minor = 0;
  gamelib_mscdex_version(&major, &minor);
  support_log("%-25.25s: %d.%d", "MSCDEX versie", major, minor);
}

}  // namespace

// The driver packs both numbers in one word, the major one in the high byte: 0x0217 gives 2 and
// 23. When the check is skipped the driver is not asked and both come out as 0.
void gamelib_mscdex_version(int16_t* major, int16_t* minor) {
  const int version = cdrom_check_skipped() ? 0 : cdrom_version();
  *major = int16_t(version >> 8);
  *minor = int16_t(version & 0xFF);
}

int16_t gamelib_cdromcheck(char letter) {
  letter = ascii_upper(letter);
  log_drive("Probeer CD-ROM Drive", letter);
  if (letter < 'A' || letter > 'Z') return GAMELIB_CDROM_NODRIVE;
  if (cdrom_check_skipped()) {
    log_drive("Gebruik CD-ROM Drive", letter);
    log_version();
    return GAMELIB_CDROM_OK;
  }
  if (!cdrom_installed(nullptr, nullptr)) {
    support_log("%-25.25s: %s", "MSCDEX versie", "Niet gevonden.");
    return GAMELIB_CDROM_NOEXTENSION;
  }
  const bool is_cdrom = cdrom_drive_check(letter - 'A');
  log_drive("Gebruik CD-ROM Drive", letter);
  log_version();
  if (is_cdrom) return GAMELIB_CDROM_OK;
  log_drive("Geen CD-ROM in drive", letter);
  return GAMELIB_CDROM_NODRIVE;
}

int16_t gamelib_cdromerror(char letter, int16_t check_result) {
  if (check_result == GAMELIB_CDROM_OK) return 0;
  fatal_run(false);
  if (check_result == GAMELIB_CDROM_NOEXTENSION) {
    con_printf("Het stuurbestand voor de CD-ROM drive is niet gevonden. Controleer\n");
    con_printf("of er in uw AUTOEXEC.BAT bestand een regel met \"MSCDEX\" voorkomt.\n\n");
  } else if (check_result == GAMELIB_CDROM_NODRIVE) {
    con_printf("\nDrive %c: wordt niet herkend als CD-ROM drive. Controleer of u de juiste\n", letter);
    con_printf("letter heeft opgegeven, of verander deze door het programma met de opstart-\n");
    con_printf("parameter /CONFIG op te starten.\n\n");
  } else {
    con_printf("Onbekende fout!");
  }
  con_printf("Als u er zeker van bent dat u alles goed ingesteld heeft kunt u met de\n");
  con_printf("opstartparameter /HELPDESK meer informatie krijgen.\n");
  // The DOS text speaks of MSCDEX; on the host the drive map is at fault.
  if (check_result == GAMELIB_CDROM_NOEXTENSION || check_result == GAMELIB_CDROM_NODRIVE) cdrom_report_missing(letter);
  fatal_exit();
  std::exit(1);
}
