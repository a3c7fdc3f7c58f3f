import { writeFileSync } from 'node:fs'
import { startDemoService } from './demoService.ts'

// The fake business service with the demonstration business, for
// `scripts/start.sh --demo`: it listens on the loopback port named on the
// command line (a free one when none is), writes its address to the file
// named first, keeps its day in the file named third and runs until stopped.
const [addressFile, port = '0'] = process.argv.slice(2)
const dayFile = process.argv.length > 4 ? process.argv[4] : null
const demo = await startDemoService(['quillmar-app://localhost', 'http://localhost', 'http://127.0.0.1'], Number(port), dayFile)
if (addressFile) writeFileSync(addressFile, JSON.stringify(demo.service.origin))
console.log(`Demonstration business service at ${demo.service.origin}`)
const stop = (): void => {
  void demo.stop().then(() => process.exit(0))
}
process.on('SIGTERM', stop)
process.on('SIGINT', stop)
