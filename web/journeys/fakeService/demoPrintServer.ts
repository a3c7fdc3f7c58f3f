import { rm } from 'node:fs/promises'
import { join } from 'node:path'
import { startCupsServer } from '../support/cupsServer.ts'

// The demonstration's own print server for `scripts/start.sh --demo`: a
// private cupsd in the demo's folder (its own socket, never the system's)
// with a receipt queue and a page queue, each job kept as a PDF file in
// <demo folder>/printed/<queue>/. It runs until stopped.
const ReceiptQueue = 'Receipts'
const PageQueue = 'Pages'

const [folder] = process.argv.slice(2)
if (!folder) throw new Error('usage: demoPrintServer <demo folder>')
const root = join(folder, 'print')
// The server's own state starts afresh; the printed files stay.
await rm(root, { recursive: true, force: true })
const cups = await startCupsServer({ root, captured: join(folder, 'printed'), extension: 'pdf' })
await cups.addPdfQueue(ReceiptQueue, 'receipt')
await cups.addPdfQueue(PageQueue, 'a4')
await cups.setDefault(ReceiptQueue)
console.log(`Demonstration print server at ${cups.socket}: receipts in ${join(folder, 'printed', ReceiptQueue)}, pages in ${join(folder, 'printed', PageQueue)}`)
const stop = (): void => {
  void cups.stop().then(() => process.exit(0))
}
process.on('SIGTERM', stop)
process.on('SIGINT', stop)
