// The script a page loads before anything is shown: its entry chunk and every
// chunk its HTML preloads, each measured as `gzip -9 -c <file> | wc -c`, as a
// user's first visit fetches them. Run after `npx vite build`:
//   node scripts/startupScriptSize.mjs [page.html] [--budget <kB>]
// A budget in kB (1000 bytes) makes the run fail when the total is over it.
import { readFileSync } from 'node:fs'
import { dirname, join } from 'node:path'
import { execFileSync } from 'node:child_process'

const args = process.argv.slice(2)
const budgetAt = args.indexOf('--budget')
const budget = budgetAt === -1 ? null : Number(args[budgetAt + 1])
const page = args.find((arg, index) => !arg.startsWith('--') && index !== budgetAt + 1) ?? 'dist/index.html'

const html = readFileSync(page, 'utf8')
const addresses = [
  ...html.matchAll(/<script[^>]*type="module"[^>]*src="([^"]+)"/g),
  ...html.matchAll(/<link[^>]*rel="modulepreload"[^>]*href="([^"]+)"/g),
].map((match) => match[1])

const root = dirname(page)
const sizes = addresses.map((address) => {
  const file = join(root, address.replace(/^\//, ''))
  return { address, gzipped: execFileSync('gzip', ['-9', '-c', file], { maxBuffer: 1 << 28 }).length }
})
const total = sizes.reduce((sum, file) => sum + file.gzipped, 0)
const kB = (bytes) => (bytes / 1000).toFixed(2).padStart(8)

for (const file of sizes) console.log(`${kB(file.gzipped)} kB  ${file.address}`)
console.log(`${kB(total)} kB  in all`)
if (budget !== null && total > budget * 1000) {
  console.error(`Over the budget of ${budget} kB by ${kB(total - budget * 1000).trim()} kB.`)
  process.exit(1)
}
