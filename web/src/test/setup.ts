import 'fake-indexeddb/auto'
import { afterEach } from 'vitest'
import { cleanup, configure } from '@testing-library/react'
import { writePendingRecords } from '../platform/telemetry/telemetryBuffer.ts'

// A busy machine renders slower than one second; findBy/waitFor wait longer
// rather than fail a correct screen.
configure({ asyncUtilTimeout: 5_000 })

afterEach(() => {
  cleanup()
  // Records a test logged land before storage is cleared, not in the next test.
  writePendingRecords()
  localStorage.clear()
})
