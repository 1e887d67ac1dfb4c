'use strict';
// Run-time settings shared by every process of the app, taken from the environment that
// devserver/start exports.
const fs = require('fs');
const path = require('path');

function intFromEnv(name, fallback) {
  const text = process.env[name];
  if (text === undefined || text === '') {
    return fallback;
  }
  const value = Number(text);
  if (!Number.isInteger(value) || value <= 0 || value > 65535) {
    throw new Error(`${name} must be a whole number from 1 to 65535, got "${text}"`);
  }
  return value;
}

// DEVSERVER_TIMER_SCALE: every game timer lasts its table time times this factor (0.01 makes a
// one-minute construction take 0.6 s), so that tests and a quick demo finish in seconds.
function timerScale() {
  const text = process.env.DEVSERVER_TIMER_SCALE;
  if (text === undefined || text === '') return 1;
  const value = Number(text);
  if (!Number.isFinite(value) || value <= 0 || value > 1000) {
    throw new Error(`DEVSERVER_TIMER_SCALE must be a number above 0 and at most 1000, got "${text}"`);
  }
  return value;
}

function stateDir() {
  const dir = process.env.DEVSERVER_STATE_DIR;
  if (!dir) {
    throw new Error('DEVSERVER_STATE_DIR is not set; start the server with devserver/start');
  }
  return path.resolve(dir);
}

// The TLS key and certificate that devserver/start made for this run, for every HTTPS listener.
function tlsOptions() {
  const dir = stateDir();
  return {
    key: fs.readFileSync(path.join(dir, 'key.pem')),
    cert: fs.readFileSync(path.join(dir, 'cert.pem')),
    minVersion: 'TLSv1.2',
  };
}

module.exports = {
  host: '127.0.0.1',
  tlsOptions,
  gatePort: () => intFromEnv('DEVSERVER_GATE_PORT', 3015),
  connectorPort: () => intFromEnv('DEVSERVER_CONNECTOR_PORT', 3050),
  controlPort: () => intFromEnv('DEVSERVER_CONTROL_PORT', 3090),
  storagePort: () => intFromEnv('DEVSERVER_STORAGE_PORT', 3443),
  // The local product settings' LocalizationFileURL names this port.
  i18nPort: () => intFromEnv('DEVSERVER_I18N_PORT', 8443),
  faultsPort: () => intFromEnv('DEVSERVER_FAULTS_PORT', 3444),
  masterPort: () => intFromEnv('DEVSERVER_MASTER_PORT', 3005),
  gateRpcPort: () => intFromEnv('DEVSERVER_GATE_RPC_PORT', 3014),
  connectorRpcPort: () => intFromEnv('DEVSERVER_CONNECTOR_RPC_PORT', 3150),
  cityRpcPort: () => intFromEnv('DEVSERVER_CITY_RPC_PORT', 3160),
  authRpcPort: () => intFromEnv('DEVSERVER_AUTH_RPC_PORT', 3170),
  mapRpcPort: () => intFromEnv('DEVSERVER_MAP_RPC_PORT', 3180),
  heartbeatInterval: () => intFromEnv('DEVSERVER_HEARTBEAT_INTERVAL', 3),
  // Nine intervals, as the client's own limit (devserver/start says why).
  heartbeatTimeout: () => intFromEnv('DEVSERVER_HEARTBEAT_TIMEOUT', 9 * intFromEnv('DEVSERVER_HEARTBEAT_INTERVAL', 3)),
  timerScale,
  stateDir,
};
