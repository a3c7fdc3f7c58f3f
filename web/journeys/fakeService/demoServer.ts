import { writeFileSync } from 'node:fs'
import { addDemoBusiness } from './demoBusiness.ts'
import { startFakeService } from './fakeService.ts'

// The fake business service with the demonstration business, for
// `scripts/start.sh --demo`: it listens on the loopback port named on the
// command line (a free one when none is), writes its address to the file
// named first and runs until stopped.
const [addressFile, port = '0'] = process.argv.slice(2)
const service = await startFakeService(['quillmar-app://localhost', 'http://localhost', 'http://127.0.0.1'], Number(port))
addDemoBusiness(service)
if (addressFile) writeFileSync(addressFile, JSON.stringify(service.origin))
console.log(`Demonstration business service at ${service.origin}`)
const stop = (): void => {
  void service.stop().then(() => process.exit(0))
}
process.on('SIGTERM', stop)
process.on('SIGINT', stop)
