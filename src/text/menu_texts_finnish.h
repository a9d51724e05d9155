#pragma once
// The menu texts in Finnish, by text id, in the order of menu_texts_english.h.
// Latin-1 letters are written as escapes; a text with any carries its UTF-8
// form in the comment above it.
// Included by menu_texts.cpp only.

#include "text/menu_texts.h"

inline constexpr MenuTextRow kMenuTextsFinnish[kMenuTextCount] = {
    "Paina PAGES uudelleen vaihtaaksesi aktiivista ikkunaa.",  // kMenuTextPagesHint
    // kMenuTextMenuHint: Paina MENU uudelleen avataksesi päävalikon.
    "Paina MENU uudelleen avataksesi p\xE4\xE4valikon.",
    "Varoitus",  // kMenuTextWarning
    "Palautetaanko kaikki asetukset?",  // kMenuTextResetQuestion
    // kMenuTextYes: Kyllä
    "Kyll\xE4",
    "Ei",  // kMenuTextNo
    "Versio",  // kMenuTextVersion
    "Ohjelmistotiedot",  // kMenuTextSoftwareInformation
    // The items' names (the item id and English name in front).
    "Ohje",  // 0 Help
    "Ohjelmistotiedot",  // 1 Software Information
    // 2 Screen: Näyttö
    "N\xE4ytt\xF6",
    // 3 Sounds: Äänet
    "\xC4\xE4net",
    "Palauta asetukset",  // 4 Reset Options
    // 5 System Setup: Järjestelmäasetukset
    "J\xE4rjestelm\xE4" "asetukset",
    "Ponnahdusohje",  // 6 Popup Help
    "Valitse kieli",  // 8 Set Language
    // 11 Overlay Data: Päällekkäistiedot
    "P\xE4\xE4llekk\xE4istiedot",
    "Ikkunan koko",  // 12 Resize Window
    "Mukauta",  // 17 Customize
    "Verkkoasetukset",  // 21 Network Setup
    // 22 Bus Setup: Väyläasetukset
    "V\xE4yl\xE4" "asetukset",
    "Polttoaineen hallinta",  // 23 Fuel Management
    // 24 NMEA 2000 Alarms: NMEA 2000 -hälyt.
    "NMEA 2000 -h\xE4lyt.",
    "NMEA 2000",  // 25 NMEA 2000
    "Simulaattori",  // 1000 Sonar Simulator
    // 1001 Set Keel Offset: Aseta kölikorjaus
    "Aseta k\xF6likorjaus",
    "Kalibroi nopeus",  // 1002 Calibrate Water Speed
    "Nollaa matka",  // 1003 Reset Water Distance
    "Luotaintoiminnot",  // 1004 Sonar Features
    "Kaikukuvan tiedot",  // 1005 Chart Data Shown
    "Syvyyskursori",  // 1006 Depth Cursor
    "Herkkyys",  // 1007 Sensitivity
    "Autom. herkkyys",  // 1008 Auto Sensitivity
    "Harmaaviiva",  // 1009 Grayline
    "Syvyysalue",  // 1010 Depth Range
    "Autom. syvyysalue",  // 1011 Auto Depth Range
    // 1012 Upper And Lower Limits: Ylä- ja alaraja
    "Yl\xE4- ja alaraja",
    // 1013 Stop Chart: Pysäytä kaikukuva
    "Pys\xE4yt\xE4 kaikukuva",
    "Kaikukuvan nopeus",  // 1014 Chart Speed
    // 1016 Units of Measure: Mittayksiköt
    "Mittayksik\xF6t",
    // 1017 Sonar Alarms: Luotainhälytykset
    "Luotainh\xE4lytykset",
    "Anturin tyyppi",  // 1018 Transducer Type
    "Luotainasetukset",  // 1019 Sonar Setup
    "Pulssitiheys",  // 1020 Ping Speed
    "Flasherin asetukset",  // 1023 Flasher Options
    // Their help texts.
    // 0: Näytä käyttöohjeet.
    "N\xE4yt\xE4 k\xE4ytt\xF6ohjeet.",
    // 1: Näytä tuotteen nimi ja ohjelmistoversio.
    "N\xE4yt\xE4 tuotteen nimi ja ohjelmistoversio.",
    // 2: Muuta kontrastia, kirkkautta tai näyttötilaa.
    "Muuta kontrastia, kirkkautta tai n\xE4ytt\xF6tilaa.",
    // 3: Kytke ääni päälle tai pois, säädä voimakkuutta tai valitse hälytystapa.
    "Kytke \xE4\xE4ni p\xE4\xE4lle tai pois, s\xE4\xE4" "d\xE4 voimakkuutta tai valitse h\xE4lytystapa.",
    "Palauttaa kaikki asetukset tehdasasetuksiin.",  // 4
    "Aseta yleiset asetukset.",  // 5
    // 6: Kytkee ponnahdusohjeen päälle tai pois.
    "Kytkee ponnahdusohjeen p\xE4\xE4lle tai pois.",
    "Valitse tekstien kieli.",  // 8
    // 11: Valitse, mitkä tiedot näytetään ikkunan päällä.
    "Valitse, mitk\xE4 tiedot n\xE4ytet\xE4\xE4n ikkunan p\xE4\xE4ll\xE4.",
    // 12: Voit säätää kahden ikkunan leveyttä.
    "Voit s\xE4\xE4t\xE4\xE4 kahden ikkunan leveytt\xE4.",
    // 17: Mukauta tällä sivulla näytettäviä tietoja.
    "Mukauta t\xE4ll\xE4 sivulla n\xE4ytett\xE4vi\xE4 tietoja.",
    // 21: Kaikkien verkkolaitteiden asennus ja määritys
    "Kaikkien verkkolaitteiden asennus ja m\xE4\xE4ritys",
    // 22: Määritä kaikki liitetyt NMEA 2000 -laitteet
    "M\xE4\xE4rit\xE4 kaikki liitetyt NMEA 2000 -laitteet",
    // 23: Polttoaineen virtauksen ja polttoaineen kulutuksen ylläpito ja määritys
    "Polttoaineen virtauksen ja polttoaineen kulutuksen yll\xE4pito ja m\xE4\xE4ritys",
    // 24: Kytke NMEA 2000 -hälytykset päälle tai pois ja muuta hälytysrajoja.
    "Kytke NMEA 2000 -h\xE4lytykset p\xE4\xE4lle tai pois ja muuta h\xE4lytysrajoja.",
    // 25: NMEA 2000 -asennus ja -määritys.
    "NMEA 2000 -asennus ja -m\xE4\xE4ritys.",
    // 1000: Vieritä simuloituja tietoja kaikukuvassa.
    "Vierit\xE4 simuloituja tietoja kaikukuvassa.",
    // 1001: Muuta kölin syvyyskorjausta anturista.
    "Muuta k\xF6lin syvyyskorjausta anturista.",
    "Kalibroi nopeuden mittaus veden suhteen.",  // 1002
    "Nollaa veden suhteen kuljettu matka.",  // 1003
    // 1004: Kytke kaikuluotaimen automaattitila, syvyysluotaus tai Fish ID päälle tai pois.
    "Kytke kaikuluotaimen automaattitila, syvyysluotaus tai Fish ID p\xE4\xE4lle tai pois.",
    // 1005: Muuta kaikukuvan vieritysnopeutta, syvyysaluetta tai näytettäviä tietoja.
    "Muuta kaikukuvan vieritysnopeutta, syvyysaluetta tai n\xE4ytett\xE4vi\xE4 tietoja.",
    // 1006: Näyttää kaikukuvassa kursorin, jolla sen tietojen syvyyden voi mitata tarkasti.
    "N\xE4ytt\xE4\xE4 kaikukuvassa kursorin, jolla sen tietojen syvyyden voi mitata tarkasti.",
    // 1007: Aseta kaikukuvassa näytettävien kaikujen kynnys.
    "Aseta kaikukuvassa n\xE4ytett\xE4vien kaikujen kynnys.",
    // 1008: Säädä herkkyyttä automaattisesti syvyyden mukaan.
    "S\xE4\xE4" "d\xE4 herkkyytt\xE4 automaattisesti syvyyden mukaan.",
    // 1009: Säädä harmaana näytettävien kaikujen kynnys.
    "S\xE4\xE4" "d\xE4 harmaana n\xE4ytett\xE4vien kaikujen kynnys.",
    // 1010: Asettaa kaikukuvassa näytettävän syvyysalueen.
    "Asettaa kaikukuvassa n\xE4ytett\xE4v\xE4n syvyysalueen.",
    // 1011: Asettaa kaikukuvan syvyysalueen automaattisesti niin, että pohja pysyy aina näkyvissä.
    "Asettaa kaikukuvan syvyysalueen automaattisesti niin, ett\xE4 pohja pysyy aina n\xE4kyviss\xE4.",
    // 1012: Aseta kaikukuvan syvyyden ylä- ja alaraja.
    "Aseta kaikukuvan syvyyden yl\xE4- ja alaraja.",
    // 1013: Pysäyttää kaikukuvan vierityksen, kun valittuna.
    "Pys\xE4ytt\xE4\xE4 kaikukuvan vierityksen, kun valittuna.",
    "Asettaa kaikukuvan vieritysnopeuden.",  // 1014
    // 1016: Muuta syvyyden, nopeuden, matkan tai lämpötilan yksiköitä.
    "Muuta syvyyden, nopeuden, matkan tai l\xE4mp\xF6tilan yksik\xF6it\xE4.",
    // 1017: Kytke kaikuluotaimen hälytykset päälle tai pois ja muuta hälytysrajoja.
    "Kytke kaikuluotaimen h\xE4lytykset p\xE4\xE4lle tai pois ja muuta h\xE4lytysrajoja.",
    "Asettaa laitteeseen kytketyn anturin tyypin.",  // 1018
    // 1019: Määritä ja kalibroi kaikuluotaimen vastaanotin ja siipiratas.
    "M\xE4\xE4rit\xE4 ja kalibroi kaikuluotaimen vastaanotin ja siipiratas.",
    // 1020: Asettaa, kuinka usein kaikuluotain lähettää pulsseja.
    "Asettaa, kuinka usein kaikuluotain l\xE4hett\xE4\xE4 pulsseja.",
    // 1023: Määritä flasherin näyttöasetukset.
    "M\xE4\xE4rit\xE4 flasherin n\xE4ytt\xF6" "asetukset.",
};
