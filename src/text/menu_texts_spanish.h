#pragma once
// The menu texts in Spanish, by text id, in the order of menu_texts_english.h.
// Latin-1 letters are written as escapes; a text with any carries its UTF-8
// form in the comment above it.
// Included by menu_texts.cpp only.

#include "text/menu_texts.h"

inline constexpr MenuTextRow kMenuTextsSpanish[kMenuTextCount] = {
    "Pulse de nuevo la tecla PAGES para cambiar la ventana activa.",  // kMenuTextPagesHint
    // kMenuTextMenuHint: Pulse de nuevo la tecla MENU para acceder al menú principal.
    "Pulse de nuevo la tecla MENU para acceder al men\xFA principal.",
    "Advertencia",  // kMenuTextWarning
    // kMenuTextResetQuestion: ¿Restablecer todas las opciones?
    "\xBFRestablecer todas las opciones?",
    // kMenuTextYes: Sí
    "S\xED",
    "No",  // kMenuTextNo
    // kMenuTextVersion: Versión
    "Versi\xF3n",
    "Info. del Software",  // kMenuTextSoftwareInformation
    // The items' names (the item id and English name in front).
    "Ayuda",  // 0 Help
    "Info. del Software",  // 1 Software Information
    "Pantalla",  // 2 Screen
    "Sonidos",  // 3 Sounds
    "Restablecer Opciones",  // 4 Reset Options
    "Ajustes del Sistema",  // 5 System Setup
    "Ayuda Emergente",  // 6 Popup Help
    "Seleccionar Idioma",  // 8 Set Language
    "Datos Superpuestos",  // 11 Overlay Data
    // 12 Resize Window: Tamaño de Ventana
    "Tama\xF1o de Ventana",
    "Personalizar",  // 17 Customize
    "Ajustes de Red",  // 21 Network Setup
    "Ajustes del Bus",  // 22 Bus Setup
    "Combustible",  // 23 Fuel Management
    "Alarmas NMEA 2000",  // 24 NMEA 2000 Alarms
    "NMEA 2000",  // 25 NMEA 2000
    "Simulador de Sonda",  // 1000 Sonar Simulator
    "Desfase de Quilla",  // 1001 Set Keel Offset
    "Calibrar Velocidad",  // 1002 Calibrate Water Speed
    "Poner Distancia a Cero",  // 1003 Reset Water Distance
    "Funciones de Sonda",  // 1004 Sonar Features
    // 1005 Chart Data Shown: Datos en el Gráfico
    "Datos en el Gr\xE1" "fico",
    "Cursor de Profundidad",  // 1006 Depth Cursor
    "Sensibilidad",  // 1007 Sensitivity
    "Sensibilidad Auto",  // 1008 Auto Sensitivity
    // 1009 Grayline: Línea Gris
    "L\xEDnea Gris",
    "Escala Profundidad",  // 1010 Depth Range
    // 1011 Auto Depth Range: Escala Automática
    "Escala Autom\xE1tica",
    // 1012 Upper And Lower Limits: Límites de Escala
    "L\xEDmites de Escala",
    // 1013 Stop Chart: Detener Gráfico
    "Detener Gr\xE1" "fico",
    // 1014 Chart Speed: Velocidad del Gráfico
    "Velocidad del Gr\xE1" "fico",
    "Unidades de Medida",  // 1016 Units of Measure
    "Alarmas de Sonda",  // 1017 Sonar Alarms
    "Tipo de Transductor",  // 1018 Transducer Type
    "Ajustes de Sonda",  // 1019 Sonar Setup
    "Cadencia de Pulsos",  // 1020 Ping Speed
    "Opciones del Flasher",  // 1023 Flasher Options
    // Their help texts.
    "Mostrar las instrucciones de uso.",  // 0
    // 1: Mostrar el nombre del producto y la versión del software.
    "Mostrar el nombre del producto y la versi\xF3n del software.",
    // 2: Cambiar el contraste, el brillo o el modo de visualización.
    "Cambiar el contraste, el brillo o el modo de visualizaci\xF3n.",
    "Activar o desactivar el sonido, ajustar el volumen o elegir el tipo de alarma.",  // 3
    // 4: Restablece todas las opciones a los valores de fábrica.
    "Restablece todas las opciones a los valores de f\xE1" "brica.",
    // 5: Ajustar las opciones generales de configuración.
    "Ajustar las opciones generales de configuraci\xF3n.",
    "Activa o desactiva la ayuda emergente.",  // 6
    "Elegir el idioma de los textos.",  // 8
    // 11: Elegir qué elementos se superponen en la ventana.
    "Elegir qu\xE9 elementos se superponen en la ventana.",
    "Permite ajustar el ancho de las dos ventanas.",  // 12
    // 17: Personalizar los datos mostrados en esta página.
    "Personalizar los datos mostrados en esta p\xE1gina.",
    // 21: Instalación y configuración de todos los dispositivos de la red
    "Instalaci\xF3n y configuraci\xF3n de todos los dispositivos de la red",
    "Configurar todos los dispositivos NMEA 2000 conectados",  // 22
    "Gestionar y configurar el caudal de combustible y el combustible usado",  // 23
    "Activar o desactivar las alarmas NMEA 2000 y cambiar sus umbrales.",  // 24
    // 25: Instalación y configuración de NMEA 2000.
    "Instalaci\xF3n y configuraci\xF3n de NMEA 2000.",
    // 1000: Desplazar datos simulados en el gráfico de sonda.
    "Desplazar datos simulados en el gr\xE1" "fico de sonda.",
    "Cambiar el desfase de profundidad de la quilla respecto al transductor.",  // 1001
    // 1002: Calibrar la medición de velocidad en el agua.
    "Calibrar la medici\xF3n de velocidad en el agua.",
    "Poner a cero el registro de distancia recorrida en el agua.",  // 1003
    // 1004: Activar o desactivar el modo automático de la sonda, la medición de profundidad o Fish ID.
    "Activar o desactivar el modo autom\xE1tico de la sonda, la medici\xF3n de profundidad o Fish ID.",
    // 1005: Cambiar la velocidad de desplazamiento del gráfico de sonda, la escala de profundidad o la información mostrada.
    "Cambiar la velocidad de desplazamiento del gr\xE1" "fico de sonda, la escala de profundidad o la informaci\xF3n mostrada.",
    // 1006: Muestra en el gráfico de sonda un cursor que permite medir con precisión la profundidad de sus datos.
    "Muestra en el gr\xE1" "fico de sonda un cursor que permite medir con precisi\xF3n la profundidad de sus datos.",
    // 1007: Ajustar el umbral de los ecos de la sonda que se muestran en el gráfico de sonda.
    "Ajustar el umbral de los ecos de la sonda que se muestran en el gr\xE1" "fico de sonda.",
    // 1008: Ajustar automáticamente la sensibilidad según la profundidad.
    "Ajustar autom\xE1ticamente la sensibilidad seg\xFAn la profundidad.",
    "Ajustar el umbral de los ecos de la sonda que se muestran en gris.",  // 1009
    // 1010: Ajusta la escala de profundidad mostrada en el gráfico de sonda.
    "Ajusta la escala de profundidad mostrada en el gr\xE1" "fico de sonda.",
    // 1011: Ajusta automáticamente la escala de profundidad del gráfico de sonda para mantener siempre el fondo a la vista.
    "Ajusta autom\xE1ticamente la escala de profundidad del gr\xE1" "fico de sonda para mantener siempre el fondo a la vista.",
    // 1012: Ajustar los límites de profundidad superior e inferior del gráfico de sonda.
    "Ajustar los l\xEDmites de profundidad superior e inferior del gr\xE1" "fico de sonda.",
    // 1013: Detiene el desplazamiento del gráfico de sonda cuando está marcado.
    "Detiene el desplazamiento del gr\xE1" "fico de sonda cuando est\xE1 marcado.",
    // 1014: Ajusta la velocidad de desplazamiento del gráfico de sonda.
    "Ajusta la velocidad de desplazamiento del gr\xE1" "fico de sonda.",
    "Cambiar las unidades de profundidad, velocidad, distancia o temperatura.",  // 1016
    "Activar o desactivar las alarmas de la sonda y cambiar sus umbrales.",  // 1017
    "Ajusta el tipo de transductor conectado a la unidad.",  // 1018
    "Configurar y calibrar el receptor de la sonda y la rueda de paletas.",  // 1019
    "Ajusta la cadencia con que la sonda emite pulsos.",  // 1020
    // 1023: Configurar las opciones de visualización del flasher.
    "Configurar las opciones de visualizaci\xF3n del flasher.",
};
