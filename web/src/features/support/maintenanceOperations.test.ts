import { describe, expect, it } from 'vitest'
import { needsVerification, operationPlan, Operations, replayVersions, VerificationAgeMs } from './maintenanceOperations.ts'

const byId = (id: string) => Operations.find((operation) => operation.id === id) ?? Operations[0]
const info = { currentVersion: '2.2.0', scripts: [{ version: '2.0.0' }, { version: '2.1.0' }, { version: '2.2.0' }], pendingScripts: [] }

describe('maintenance operations', () => {
  it('offers replays only from versions with three whole-number parts and a major of 2 or more', () => {
    const scripts = ['1.9.0', '2.1', '2.0.1', '10.0.0', '2.x.0', '2.0.0.4'].map((version) => ({ version }))
    expect(replayVersions(scripts)).toEqual(['2.0.1', '10.0.0', '2.0.0.4'])
  })

  it.each([
    { name: 'a replay from a version', id: 'replay-from', version: '2.1.0', plan: 'Scripts: 2.1.0, 2.2.0; then refresh views, procedures and functions.' },
    { name: 'one replay and the current version', id: 'replay-one', version: '2.0.0', plan: 'Scripts: 2.0.0, 2.2.0; then refresh views, procedures and functions.' },
    { name: 'one replay of the current version', id: 'replay-one', version: '2.2.0', plan: 'Scripts: 2.2.0; then refresh views, procedures and functions.' },
    {
      name: 'an upgrade with nothing pending',
      id: 'upgrade',
      version: null,
      plan: 'Pending scripts: none; then refresh views, procedures and functions. Historical updates may include data changes; obtain department approval before continuing.',
    },
    { name: 'another operation', id: 'reset-views', version: null, plan: byId('reset-views').description },
  ])('plans $name', ({ id, version, plan }) => {
    expect(operationPlan(byId(id), version, info)).toBe(plan)
  })

  it.each([
    { name: 'a running job past 15 minutes', status: 'running', age: VerificationAgeMs + 1, needs: true },
    { name: 'a recent running job', status: 'running', age: 1_000, needs: false },
    { name: 'an old completed job', status: 'completed', age: VerificationAgeMs * 2, needs: false },
  ] as const)('$name needs verification: $needs', ({ status, age, needs }) => {
    const now = Date.now()
    expect(needsVerification({ id: 'j', operation: 'reset-views', status, startedAt: new Date(now - age).toISOString() }, now)).toBe(needs)
  })
})
