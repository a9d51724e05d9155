// Compares the unit's decoding of a candump log (n2k_decodelog's JSON lines)
// with canboat's (its JavaScript port), field by field, within each field's
// resolution once both are in the unit's units. Run by n2k_crosscheck.sh.
//
//   node n2k_crosscheck.js <canboatjs folder> <log> <ours.jsonl> [frozen table out]
'use strict'
const fs = require('fs')
const path = require('path')
const [canboatDir, logPath, oursPath, freezePath] = process.argv.slice(2).map((p) => path.resolve(p))
const { FromPgn } = require(path.join(canboatDir, 'node_modules/@canboat/canboatjs'))
const canboatVersion = require(path.join(canboatDir, 'node_modules/@canboat/canboatjs/package.json')).version

const FT = 3.2808398950131235
const KN = 1.9438444924465887
const SOG_KN = 1.9438444
const PSI = 0.00014503773773017476
const GAL = 0.264172052
const RAD = Math.PI / 180
const C = (k) => k - 273.15

// Expected values of one canboat message, in the unit's data ids and units:
// [data id, instance, value (null: not available), resolution].
function expected (pgn, f) {
  const out = []
  const add = (id, instance, value, resolution) => out.push([id, instance, value == null ? null : value, resolution])
  switch (pgn) {
    case 129029:
      add(3, 0, f.latitude == null ? null : f.latitude * RAD, 1e-16 * RAD)
      add(4, 0, f.longitude == null ? null : f.longitude * RAD, 1e-16 * RAD)
      if (f.geoidalSeparation != null) {
        add(0, 0, f.altitude == null ? null : (f.altitude - f.geoidalSeparation) * FT, 0.01 * FT)
      }
      break
    case 129026:
      if (f.cogReference === 0) add(6, 0, f.cog, 1e-4)
      add(1, 0, f.sog == null ? null : f.sog * SOG_KN, 0.01 * KN)
      break
    case 128267:
      add(10, 0, f.depth == null ? null : (f.depth + (f.offset == null ? 0 : f.offset)) * FT, 0.01 * FT)
      break
    case 128259:
      add(73, 0, f.speedWaterReferenced == null ? null : f.speedWaterReferenced * KN, 0.01 * KN)
      add(74, 0, f.speedGroundReferenced == null ? null : f.speedGroundReferenced * KN, 0.01 * KN)
      break
    case 127488:
      // The unit keeps whole revolutions (the 0.25 rpm raw value shifted
      // right by 2), so up to 0.75 rpm below canboat's.
      add(17, f.instance, f.speed, 1)
      add(18, f.instance, f.boostPressure == null ? null : f.boostPressure * PSI, 100 * PSI)
      add(19, f.instance, f.tiltTrim, 1)
      break
    case 127489: {
      const i = f.instance
      add(20, i, f.oilPressure == null ? null : f.oilPressure * PSI, 100 * PSI)
      add(21, i, f.oilTemperature == null ? null : C(f.oilTemperature), 0.1)
      add(22, i, f.temperature == null ? null : C(f.temperature), 0.01)
      add(23, i, f.alternatorPotential, 0.01)
      add(24, i, f.fuelRate == null ? null : f.fuelRate * GAL, 0.1 * GAL)
      add(27, i, hours(f.totalEngineHours), 1 / 3600)
      add(28, i, f.coolantPressure == null ? null : f.coolantPressure * PSI, 100 * PSI)
      add(29, i, f.fuelPressure == null ? null : f.fuelPressure * PSI, 1000 * PSI)
      add(25, i, f.engineLoad, 1)
      add(26, i, f.engineTorque, 1)
      break
    }
    case 127498:
      add(30, f.instance, f.ratedEngineSpeed, 1)
      break
    case 127505: {
      const type = Math.min(typeof f.type === 'number' ? f.type : 6, 6)
      add(31 + 2 * type, f.instance, f.level, 0.004)
      add(32 + 2 * type, f.instance, f.capacity == null ? null : f.capacity * GAL, 0.1 * GAL)
      break
    }
    case 127508:
      add(61, f.instance, f.voltage, 0.01)
      add(62, f.instance, f.current, 0.1)
      add(63, f.instance, f.temperature == null ? null : C(f.temperature), 0.01)
      break
    case 130310:
      add(64, 0, f.waterTemperature == null ? null : C(f.waterTemperature), 0.01)
      add(65, 0, f.outsideAmbientAirTemperature == null ? null : C(f.outsideAmbientAirTemperature), 0.01)
      add(66, 0, f.atmosphericPressure == null ? null : f.atmosphericPressure * PSI, 100 * PSI)
      break
    case 130576:
      add(76, 0, f.portTrimTab, 1)
      add(77, 0, f.starboardTrimTab, 1)
      break
  }
  return out
}

function hours (value) {
  if (value == null) return null
  if (typeof value === 'number') return value / 3600
  const [h, m, s] = value.split(':').map(Number)
  return h + m / 60 + s / 3600
}

const STANDARD = new Set([129029, 129026, 129539, 129540, 128267, 128259, 127488, 127489, 127498, 127505, 127508,
  130310, 130576])

// canboat's messages and ours, each queued per (PGN, source) in log order.
const parser = new FromPgn({ returnNulls: true, resolveEnums: false })
const theirs = {}
for (const line of fs.readFileSync(logPath, 'utf8').split('\n')) {
  if (!line.trim()) continue
  const m = parser.parseString(line)
  if (!m || !STANDARD.has(m.pgn)) continue
  ;(theirs[m.pgn + '/' + m.src] = theirs[m.pgn + '/' + m.src] || []).push(m.fields)
}
const ours = fs.readFileSync(oursPath, 'utf8').split('\n').filter(Boolean).map((l) => JSON.parse(l))

let compared = 0
const disagreements = []
// canboat also nulls values beyond a field's physical range (a latitude of
// 922 degrees); the unit's decoder reserves only the top three raw values of
// each type, so it keeps them. Settled that way, counted apart.
const settled = []
const frozen = []
const taken = {}
ours.forEach((message, index) => {
  if (!STANDARD.has(message.pgn)) return
  const key = message.pgn + '/' + message.src
  const n = taken[key] = (taken[key] || 0) + 1
  const fields = (theirs[key] || [])[n - 1]
  if (!fields) {
    disagreements.push(`${key} #${n}: canboat has no such message`)
    return
  }
  const stored = new Map(message.values.map((v) => [v.id + '/' + v.instance, v]))
  for (const [id, instance, value, resolution] of expected(message.pgn, fields)) {
    const mine = stored.get(id + '/' + instance)
    stored.delete(id + '/' + instance)
    compared++
    const where = `${key} #${n} id ${id}/${instance}`
    if (value == null) {
      if (mine && mine.valid) {
        settled.push(`${where}: canboat out of range, unit ${mine.value}`)
        frozen.push([index, id, instance, mine.value])
      } else if (mine) {
        frozen.push([index, id, instance, null])
      }
      continue
    }
    if (!mine || !mine.valid) {
      disagreements.push(`${where}: canboat ${value}, unit ${mine ? 'not valid' : 'nothing'}`)
      continue
    }
    if (Math.abs(mine.value - value) > resolution * (1 + 1e-9) + 1e-9 * Math.abs(value)) {
      disagreements.push(`${where}: canboat ${value}, unit ${mine.value}`)
      continue
    }
    frozen.push([index, id, instance, mine.value])
  }
  // Trim tabs also report an always-valid presence value (75) that canboat
  // has no field for.
  stored.delete('75/0')
  for (const [k, v] of stored) disagreements.push(`${key} #${n} id ${k}: unit ${v.value}, canboat no field`)
})

console.log(`canboatjs ${canboatVersion}; log ${path.basename(logPath)}: ${ours.length} messages decoded by the unit, ` +
  `${compared} fields compared, ${disagreements.length} disagreements, ${settled.length} beyond canboat's ranges`)
for (const d of disagreements) console.log('  ' + d)
for (const d of settled) console.log('  kept by the unit: ' + d)

if (freezePath) {
  const rows = frozen.map(([i, id, instance, v]) =>
    `    {${i}, ${id}, ${instance}, ${v == null ? 0 : 1}, ${v == null ? 'kAnyValue' : v.toPrecision(17)}},`)
  fs.writeFileSync(freezePath,
    `// Generated by tools/n2k_crosscheck.sh from tools/n2k_loggen/crosscheck_scenario.txt: the values on which the\n` +
    `// unit's decoder and canboatjs ${canboatVersion} agreed, each within the field's resolution, as the unit\n` +
    `// stores them (values beyond canboat's physical ranges included: the unit checks only the reserved\n` +
    `// raw values). {decoded message index, data id, instance, valid, value}.\n` +
    rows.join('\n') + '\n')
}
process.exit(disagreements.length ? 1 : 0)
