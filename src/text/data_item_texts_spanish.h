#pragma once
// The data-item texts in Spanish: name, abbreviation and description by data
// id (a null description repeats the name). Latin-1 letters are written as
// escapes; a description that has any carries its UTF-8 form in a comment
// above it. Each row starts with a comment: its id, the English name, and the
// translated name and abbreviation. Included by data_item_texts.cpp only.

#include "text/data_item_texts.h"

inline constexpr DataItemTextRow kDataItemTextsSpanish[kDataItemTextRows] = {
    // 0 Altitude: Altitud / ALT
    {"Altitud", "ALT",
     "La altitud actual sobre el nivel medio del mar."},
    // 1 Ground Speed: Velocidad sobre fondo / VSF
    {"Velocidad sobre fondo", "VSF",
     "La velocidad real sobre el fondo, calculada a partir de las posiciones y horas del GPS."},
    // 2 Position: Posición / Posición
    {"Posici\xF3n", "Posici\xF3n",
     // La posición actual dada por el GPS.
     "La posici\xF3n actual dada por el GPS."},
    // 3 Position: Posición / Posición
    {"Posici\xF3n", "Posici\xF3n",
     // La posición actual dada por el GPS.
     "La posici\xF3n actual dada por el GPS."},
    // 4 Position: Posición / Posición
    {"Posici\xF3n", "Posici\xF3n",
     // La posición actual dada por el GPS.
     "La posici\xF3n actual dada por el GPS."},
    // 5 Position Error: Error de posición / EPE
    {"Error de posici\xF3n", "EPE",
     // El radio máximo de error de una posición, medido como distancia desde la posición actual.
     "El radio m\xE1ximo de error de una posici\xF3n, medido como distancia desde la posici\xF3n actual."},
    // 6 Track: Rumbo sobre fondo / RSF
    {"Rumbo sobre fondo", "RSF",
     // La dirección del desplazamiento sobre el fondo.
     "La direcci\xF3n del desplazamiento sobre el fondo."},
    // 7 Internal Temp.: Temp. interna / Tint
    {"Temp. interna", "Tint",
     // La temperatura interna del equipo según el termistor.
     "La temperatura interna del equipo seg\xFAn el termistor."},
    // 8 Thermistor Resistance: Resistencia del termistor / Rtherm
    {"Resistencia del termistor", "Rtherm",
     "La resistencia del termistor."},
    // 9 Voltage: Tensión / Voltios
    {"Tensi\xF3n", "Voltios",
     // La tensión actual de la batería.
     "La tensi\xF3n actual de la bater\xED" "a."},
    // 10 Depth: Profundidad / Prof.
    {"Profundidad", "Prof.",
     "La profundidad del agua medida con los sondeos del transductor."},
    // 11 Depth: Profundidad / Prof.
    {"Profundidad", "Prof.",
     "La profundidad del agua medida con los sondeos del transductor."},
    // 12 Water Distance: Distancia en el agua / Dist agua
    {"Distancia en el agua", "Dist agua",
     "La distancia recorrida en el agua, medida por la rueda de paletas."},
    // 13 Water Speed: Velocidad en el agua / Vel agua
    {"Velocidad en el agua", "Vel agua",
     "La velocidad del barco en el agua, medida por la rueda de paletas."},
    // 14 Water Temp: Temp. del agua / Temp agua
    {"Temp. del agua", "Temp agua",
     "La temperatura del agua medida por el transductor."},
    // 15 Temperature 2: Temperatura 2 / T2
    {"Temperatura 2", "T2",
     "Segunda lectura de temperatura."},
    // 16 Temperature 3: Temperatura 3 / T3
    {"Temperatura 3", "T3",
     "Tercera lectura de temperatura."},
    // 17 Engine RPM: RPM del motor / RPM
    {"RPM del motor", "RPM", nullptr},
    // 18 Boost Pressure: Presión del turbo / P turbo
    {"Presi\xF3n del turbo", "P turbo", nullptr},
    // 19 Engine Trim: Trim del motor / Trim mot
    {"Trim del motor", "Trim mot", nullptr},
    // 20 Oil Pressure: Presión de aceite / P aceite
    {"Presi\xF3n de aceite", "P aceite", nullptr},
    // 21 Oil Temp: Temp. de aceite / T aceite
    {"Temp. de aceite", "T aceite", nullptr},
    // 22 Engine Temp: Temp. del motor / T motor
    {"Temp. del motor", "T motor", nullptr},
    // 23 Alternator Voltage: Tensión del alternador / V altern
    {"Tensi\xF3n del alternador", "V altern", nullptr},
    // 24 Fuel Rate: Caudal de combustible / Caudal
    {"Caudal de combustible", "Caudal", nullptr},
    // 25 Percent Engine Load: Carga del motor / Carga
    {"Carga del motor", "Carga", nullptr},
    // 26 Percent Engine Torque: Par del motor / Par
    {"Par del motor", "Par", nullptr},
    // 27 Engine Hours: Horas de motor / H motor
    {"Horas de motor", "H motor", nullptr},
    // 28 Coolant Pressure: Presión del refrigerante / P refrig
    {"Presi\xF3n del refrigerante", "P refrig", nullptr},
    // 29 Fuel Pressure: Presión de combustible / P comb
    {"Presi\xF3n de combustible", "P comb", nullptr},
    // 30 Rated RPM: RPM nominales / RPM nom
    {"RPM nominales", "RPM nom", nullptr},
    // 31 Fuel Level: Nivel de combustible / Niv comb
    {"Nivel de combustible", "Niv comb", nullptr},
    // 32 Fuel Capacity: Capacidad de combustible / Cap comb
    {"Capacidad de combustible", "Cap comb", nullptr},
    // 33 Fresh Water Level: Nivel de agua dulce / Niv agua
    {"Nivel de agua dulce", "Niv agua", nullptr},
    // 34 Fresh Water Capacity: Capacidad de agua dulce / Cap agua
    {"Capacidad de agua dulce", "Cap agua", nullptr},
    // 35 Gray Water Level: Nivel de aguas grises / Niv AG
    {"Nivel de aguas grises", "Niv AG", nullptr},
    // 36 Gray Water Capacity: Capacidad de aguas grises / Cap AG
    {"Capacidad de aguas grises", "Cap AG", nullptr},
    // 37 Live Well Level: Nivel del vivero / Niv viv
    {"Nivel del vivero", "Niv viv", nullptr},
    // 38 Live Well Capacity: Capacidad del vivero / Cap viv
    {"Capacidad del vivero", "Cap viv", nullptr},
    // 39 Oil Level: Nivel de aceite / Niv ace
    {"Nivel de aceite", "Niv ace", nullptr},
    // 40 Oil Capacity: Capacidad de aceite / Cap ace
    {"Capacidad de aceite", "Cap ace", nullptr},
    // 41 Black Water Level: Nivel de aguas negras / Niv AN
    {"Nivel de aguas negras", "Niv AN", nullptr},
    // 42 Black Water Capacity: Capacidad de aguas negras / Cap AN
    {"Capacidad de aguas negras", "Cap AN", nullptr},
    // 43 Unknown Fluid Level: Nivel de fluido desconocido / Niv desc
    {"Nivel de fluido desconocido", "Niv desc", nullptr},
    // 44 Unknown Fluid Capacity: Capacidad de fluido desconocido / Cap desc
    {"Capacidad de fluido desconocido", "Cap desc", nullptr},
    // 45 Fuel Used: Combustible usado / CUSD
    {"Combustible usado", "CUSD", nullptr},
    // 46 Fuel Used : Trip: Combustible usado : viaje / CUVJ
    {"Combustible usado : viaje", "CUVJ", nullptr},
    // 47 Fuel Used : Seasonal: Combustible usado : temporada / CUTP
    {"Combustible usado : temporada", "CUTP", nullptr},
    // 48 K-Value: Valor K / Valor K
    {"Valor K", "Valor K",
     // La constante de calibración del caudal de combustible.
     "La constante de calibraci\xF3n del caudal de combustible."},
    // 49 Fuel Economy: WTR: Rendimiento comb.: AGUA / RNDA
    {"Rendimiento comb.: AGUA", "RNDA",
     "El rendimiento de combustible referido a la velocidad en el agua."},
    // 50 Fuel Economy: GPS: Rendimiento comb.: GPS / RNDG
    {"Rendimiento comb.: GPS", "RNDG",
     "El rendimiento de combustible referido a la velocidad sobre fondo del GPS."},
    // 51 Fuel Remaining: Combustible restante / REST
    {"Combustible restante", "REST", nullptr},
    // 52 Fuel Range: WTR: Autonomía: AGUA / AUTA
    {"Autonom\xED" "a: AGUA", "AUTA",
     // La distancia que aún se puede recorrer, estimada con la media de todas las velocidades en el agua NMEA 2000.
     "La distancia que a\xFAn se puede recorrer, estimada con la media de todas las velocidades en el agua NMEA 2000."},
    // 53 Fuel Range: GPS: Autonomía: GPS / AUTG
    {"Autonom\xED" "a: GPS", "AUTG",
     // La distancia que aún se puede recorrer, estimada con la velocidad sobre fondo del GPS.
     "La distancia que a\xFAn se puede recorrer, estimada con la velocidad sobre fondo del GPS."},
    // 54 Vessel Fuel Used: Combustible usado barco / CUSD (V)
    {"Combustible usado barco", "CUSD (V)", nullptr},
    // 55 Vessel Fuel Used : Trip: Combustible usado barco : viaje / CUVJ (V)
    {"Combustible usado barco : viaje", "CUVJ (V)", nullptr},
    // 56 Vessel Fuel Used : Seasonal: Comb. usado barco : temporada / CUTP (V)
    {"Comb. usado barco : temporada", "CUTP (V)", nullptr},
    // 57 Vessel Fuel Rate: Caudal de combustible barco / CDL (V)
    {"Caudal de combustible barco", "CDL (V)", nullptr},
    // 58 Vessel Economy: WTR: Rendimiento barco: AGUA / RNDA (V)
    {"Rendimiento barco: AGUA", "RNDA (V)",
     "El rendimiento de combustible referido a la velocidad en el agua."},
    // 59 Vessel Economy: GPS: Rendimiento barco: GPS / RNDG (V)
    {"Rendimiento barco: GPS", "RNDG (V)",
     "El rendimiento de combustible referido a la velocidad sobre fondo del GPS."},
    // 60 Vessel Fuel Remaining: Combustible restante barco / REST (V)
    {"Combustible restante barco", "REST (V)", nullptr},
    // 61 Voltage: Tensión / Voltios
    {"Tensi\xF3n", "Voltios",
     // La tensión actual de la batería.
     "La tensi\xF3n actual de la bater\xED" "a."},
    // 62 Battery Current: Corriente de batería / I bat
    {"Corriente de bater\xED" "a", "I bat", nullptr},
    // 63 Battery Case Temp: Temp. caja de batería / T bat
    {"Temp. caja de bater\xED" "a", "T bat", nullptr},
    // 64 Water Temp: Temp. del agua / Temp agua
    {"Temp. del agua", "Temp agua",
     "La temperatura del agua medida por el transductor."},
    // 65 Air Temp: Temp. del aire / T aire
    {"Temp. del aire", "T aire", nullptr},
    // 66 Atmospheric Pressure: Presión atmosférica / P atm
    {"Presi\xF3n atmosf\xE9rica", "P atm", nullptr},
    // 67 Manifold Pressure: Presión del colector / P colect
    {"Presi\xF3n del colector", "P colect", nullptr},
    // 68 Engine Barometric Pressure: Presión barométrica motor / P baro
    {"Presi\xF3n barom\xE9trica motor", "P baro", nullptr},
    // 69 Cylinder Temp: Temp. de cilindro / T cil
    {"Temp. de cilindro", "T cil", nullptr},
    // 70 Intake Air Temp: Temp. aire de admisión / T admis
    {"Temp. aire de admisi\xF3n", "T admis", nullptr},
    // 71 Water Temp: Temp. del agua / Temp agua
    {"Temp. del agua", "Temp agua",
     "La temperatura del agua medida por el transductor."},
    // 72 Temperature: Temperatura / Temp
    {"Temperatura", "Temp", nullptr},
    // 73 Water Speed: Velocidad en el agua / Vel agua
    {"Velocidad en el agua", "Vel agua",
     "La velocidad del barco en el agua, medida por la rueda de paletas."},
    // 74 Ground Speed: Velocidad sobre fondo / VSF
    {"Velocidad sobre fondo", "VSF",
     "La velocidad real sobre el fondo, calculada a partir de las posiciones y horas del GPS."},
    // 75 Trim Tabs: Flaps / Flaps
    {"Flaps", "Flaps", nullptr},
    // 76 PORT Trim Tab: Flap PORT / Flap (P)
    {"Flap PORT", "Flap (P)", nullptr},
    // 77 STBD Trim Tab: Flap STBD / Flap (S)
    {"Flap STBD", "Flap (S)", nullptr},
};
