'use strict';
// The request bodies the client must send, as tables of keys and types, and the check of a body
// against its route's table. A body passes when it is an object whose keys are all in the table, in
// the table's order, every required key present and every value of its key's type.
//
// A table is a list of keys: [name, type] or [name, type, OPTIONAL]. Types:
//   'int'         a whole JSON number
//   'uint'        a whole JSON number of at least 0
//   'string'      a JSON string
//   'number'      any finite JSON number
//   'digits'      a JSON string of decimal digits (a number sent as its text)
//   'bool'        true or false
//   'true'        true (a flag that is only ever sent set)
//   'one'         the number 1 (a flag that is only ever sent set)
//   'nonzero'     a whole number other than 0 (sent only when it is not 0)
//   'jsonObject'  a JSON string whose text is a JSON object
//   'array'       any JSON array
//   'textMap'     an object of decimal texts to decimal texts (the skill-point objects)
//   'decimal'     a JSON string of a decimal number, "." before any fraction ("37", "12.5")
//   'troops'      an object of tiers (decimal texts) to objects of troop types (decimal texts) to
//                 whole counts of at least 0 (the troops of a march, a rally or a preset)
//   'countMap'    an object of decimal texts to whole numbers of at least 0
//   'object'      any JSON object
//   arrayOf(type) a JSON array whose elements are each of `type` (a type or a table)
//   oneOf(...)    one of the listed values
//   a table       a nested object checked the same way
const OPTIONAL = 'optional';

function arrayOf(element) {
  return { arrayOf: element };
}

function oneOf(...values) {
  return { oneOf: values };
}

// A route whose body takes one of several forms: it passes when it matches one of the tables
// (each a table or a list of keys); otherwise the problems are those of the closest form.
function anyOf(...tables) {
  return { anyOf: tables };
}

// A route's table with rules across keys: `exactlyOne` lists keys of which exactly one is sent.
function table(keys, rules = {}) {
  return { keys, ...rules };
}

function isObject(value) {
  return value !== null && typeof value === 'object' && !Array.isArray(value);
}

function describe(value) {
  if (value === null) return 'null';
  if (Array.isArray(value)) return 'an array';
  if (typeof value === 'string') return `the text ${JSON.stringify(value)}`;
  if (typeof value === 'object') return 'an object';
  return `${typeof value} ${JSON.stringify(value)}`;
}

function checkValue(type, value, where, problems) {
  const fail = (wanted) => problems.push(`${where} must be ${wanted}, got ${describe(value)}`);
  if (Array.isArray(type) || (isObject(type) && type.keys)) {
    checkObject(Array.isArray(type) ? table(type) : type, value, where, problems);
    return;
  }
  if (isObject(type) && type.arrayOf !== undefined) {
    if (!Array.isArray(value)) {
      fail('an array');
      return;
    }
    value.forEach((element, i) => checkValue(type.arrayOf, element, `${where}[${i}]`, problems));
    return;
  }
  if (isObject(type) && type.oneOf) {
    if (!type.oneOf.includes(value)) fail(`one of ${type.oneOf.map((v) => JSON.stringify(v)).join(', ')}`);
    return;
  }
  switch (type) {
    case 'int':
      if (!Number.isInteger(value)) fail('a whole number');
      break;
    case 'uint':
      if (!Number.isInteger(value) || value < 0) fail('a whole number of at least 0');
      break;
    case 'nonzero':
      if (!Number.isInteger(value) || value === 0) fail('a whole number other than 0 (left out when 0)');
      break;
    case 'string':
      if (typeof value !== 'string') fail('a text');
      break;
    case 'digits':
      if (typeof value !== 'string' || !/^[0-9]+$/.test(value)) fail('a text of decimal digits');
      break;
    case 'bool':
      if (typeof value !== 'boolean') fail('true or false');
      break;
    case 'true':
      if (value !== true) fail('true (left out otherwise)');
      break;
    case 'one':
      if (value !== 1) fail('the number 1 (left out otherwise)');
      break;
    case 'array':
      if (!Array.isArray(value)) fail('an array');
      break;
    case 'textMap':
      if (!isObject(value) || !Object.entries(value).every(([k, v]) => /^[0-9]+$/.test(k) && typeof v === 'string' && /^[0-9]+$/.test(v))) {
        fail('an object of decimal texts to decimal texts');
      }
      break;
    case 'number':
      if (typeof value !== 'number' || !Number.isFinite(value)) fail('a number');
      break;
    case 'decimal':
      if (typeof value !== 'string' || !/^-?[0-9]+(\.[0-9]+)?$/.test(value)) fail('a text of a decimal number');
      break;
    case 'troops':
      if (!isObject(value) || !Object.entries(value).every(([tier, types]) => /^[0-9]+$/.test(tier) && isObject(types)
        && Object.entries(types).every(([type, n]) => /^[0-9]+$/.test(type) && Number.isInteger(n) && n >= 0))) {
        fail('an object of tiers to troop types to whole counts');
      }
      break;
    case 'countMap':
      if (!isObject(value) || !Object.entries(value).every(([k, v]) => /^[0-9]+$/.test(k) && Number.isInteger(v) && v >= 0)) {
        fail('an object of decimal texts to whole numbers');
      }
      break;
    case 'object':
      if (!isObject(value)) fail('an object');
      break;
    case 'jsonObject': {
      let parsed;
      try {
        parsed = typeof value === 'string' ? JSON.parse(value) : undefined;
      } catch (err) {
        parsed = undefined;
      }
      if (!isObject(parsed)) fail('a text holding a JSON object');
      break;
    }
    default:
      throw new Error(`unknown body type ${JSON.stringify(type)} for ${where}`);
  }
}

function checkObject(shape, body, where, problems) {
  if (!isObject(body)) {
    problems.push(`${where || 'the body'} must be an object, got ${describe(body)}`);
    return;
  }
  const names = shape.keys.map(([name]) => name);
  const prefix = where ? `${where}.` : '';
  let last = -1;
  for (const key of Object.keys(body)) {
    const index = names.indexOf(key);
    if (index < 0) {
      problems.push(`"${prefix}${key}" is not a key of this request`);
      continue;
    }
    if (index < last) problems.push(`"${prefix}${key}" must come before "${prefix}${names[last]}"`);
    last = Math.max(last, index);
  }
  for (const [name, type, optional] of shape.keys) {
    if (!(name in body)) {
      if (optional !== OPTIONAL) problems.push(`"${prefix}${name}" is missing`);
      continue;
    }
    checkValue(type, body[name], `"${prefix}${name}"`, problems);
  }
  if (shape.exactlyOne) {
    const sent = shape.exactlyOne.filter((name) => name in body);
    if (sent.length !== 1) {
      problems.push(`exactly one of ${shape.exactlyOne.map((n) => `"${n}"`).join(', ')} must be sent, got ${sent.length}`);
    }
  }
}

// The problems of `body` against `shape`, its table of keys (or a list of them); none when it passes.
function check(shape, body) {
  if (isObject(shape) && shape.anyOf) {
    const found = shape.anyOf.map((form) => check(form, body));
    if (found.some((problems) => problems.length === 0)) return [];
    return found.reduce((best, problems) => (problems.length < best.length ? problems : best));
  }
  const problems = [];
  checkObject(Array.isArray(shape) ? table(shape) : shape, body, '', problems);
  return problems;
}

const EMPTY = table([]);

module.exports = { check, table, arrayOf, oneOf, anyOf, OPTIONAL, EMPTY };
