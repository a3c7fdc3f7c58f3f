import { afterAll, beforeAll } from 'vitest'
import { startCupsServer, type CupsServer } from '../support/cupsServer.ts'

// Every program a journey file starts talks to this file's own print server,
// never the machine's nor another file's; a journey that prints names its own.
let cups: CupsServer | undefined

beforeAll(async () => {
  cups = await startCupsServer()
  for (const [name, value] of Object.entries(cups.env)) {
    if (value === undefined) Reflect.deleteProperty(process.env, name)
    else process.env[name] = value
  }
})

afterAll(async () => {
  await cups?.stop()
})
