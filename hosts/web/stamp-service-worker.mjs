// Writes the site's service worker (sw.js) from its template: the list of the
// site's files and a version made of their contents, so that any change to any
// of them makes a new version. Leaves sw.js alone when nothing changed.
//   node hosts/web/stamp-service-worker.mjs TEMPLATE SITE_DIR
import { createHash } from 'node:crypto';
import { readdirSync, readFileSync, writeFileSync, existsSync } from 'node:fs';
import { join } from 'node:path';

const kWorker = 'sw.js';

const [template, site] = process.argv.slice(2);
if (!template || !site) {
  console.error('usage: node hosts/web/stamp-service-worker.mjs TEMPLATE SITE_DIR');
  process.exit(2);
}
const files = readdirSync(site, { withFileTypes: true })
  .filter((entry) => entry.isFile() && entry.name !== kWorker && !entry.name.startsWith('.'))
  .map((entry) => entry.name)
  .sort();
const hash = createHash('sha256');
for (const name of files) hash.update(name).update('\0').update(readFileSync(join(site, name)));
const version = hash.digest('hex').slice(0, 16);
const worker = readFileSync(template, 'utf8')
  .replace("'@VERSION@'", JSON.stringify(version))
  .replace("'@FILES@'", JSON.stringify(files));
const out = join(site, kWorker);
if (!existsSync(out) || readFileSync(out, 'utf8') !== worker) writeFileSync(out, worker);
