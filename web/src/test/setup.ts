import 'fake-indexeddb/auto'
import { afterEach } from 'vitest'
import { cleanup } from '@testing-library/react'
import { writePendingRecords } from '../platform/telemetry/telemetryBuffer.ts'

afterEach(() => {
  cleanup()
  // Records a test logged land before storage is cleared, not in the next test.
  writePendingRecords()
  localStorage.clear()
})
