// Serves the web game's folder over HTTP (the page needs it: browsers load neither
// WebAssembly nor the data package from file://). Used by `./play --web` and by the
// browser tests.
//   node hosts/web/serve.mjs SITE_DIR [PORT]
import { createServer } from 'node:http';
import { readFile, stat } from 'node:fs/promises';
import { extname, join, normalize, resolve, sep } from 'node:path';
import { pathToFileURL } from 'node:url';
import { networkInterfaces } from 'node:os';

const kTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.png': 'image/png',
  '.json': 'application/json',
};

// Starts serving `site`; resolves to the server once it listens (port 0: any free one).
export function serve(site, port = 8000, host = '0.0.0.0') {
  const root = resolve(site);
  const server = createServer(async (request, response) => {
    try {
      const path = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
      const file = normalize(join(root, path === '/' ? 'index.html' : path));
      if (file !== root && !file.startsWith(root + sep)) throw new Error('outside the site');
      if (!(await stat(file)).isFile()) throw new Error('not a file');
      const body = await readFile(file);
      response.writeHead(200, {
        'Content-Type': kTypes[extname(file)] || 'application/octet-stream',
        'Cache-Control': 'no-cache',
      });
      response.end(body);
    } catch {
      response.writeHead(404, { 'Content-Type': 'text/plain; charset=utf-8' });
      response.end('not found\n');
    }
  });
  return new Promise((done, fail) => {
    server.once('error', fail);
    server.listen(port, host, () => done(server));
  });
}

// The addresses a phone on the same network can open.
function lanAddresses(port) {
  const found = [];
  for (const list of Object.values(networkInterfaces())) {
    for (const a of list || []) if (a.family === 'IPv4' && !a.internal) found.push(`http://${a.address}:${port}/`);
  }
  return found;
}

if (import.meta.url === pathToFileURL(process.argv[1]).href) {
  const [site, portText = '8000'] = process.argv.slice(2);
  if (!site) {
    console.error('usage: node hosts/web/serve.mjs SITE_DIR [PORT]');
    process.exit(2);
  }
  const port = Number(portText);
  serve(site, port).then(
    () => {
      console.log(`The game is on http://localhost:${port}/`);
      for (const address of lanAddresses(port)) console.log(`From a phone on the same network: ${address}`);
      console.log('Stop with Ctrl+C.');
    },
    (e) => {
      console.error(`play: cannot serve on port ${port}: ${e.message}`);
      process.exit(1);
    });
}
