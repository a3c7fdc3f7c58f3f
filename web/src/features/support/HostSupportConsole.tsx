import { useState } from 'react'
import { HostSignInForm } from './HostSignInForm.tsx'
import { JobActivity } from './JobActivity.tsx'
import { isOpenJob, isReplay, Operations, replayVersions, type Operation, type OperationTab } from './maintenanceOperations.ts'
import { MaintenanceConfirmation } from './MaintenanceConfirmation.tsx'
import type { ConsoleTab, HostSupportState } from './useHostSupportConsole.ts'

const Tabs: readonly { id: ConsoleTab; label: string }[] = [
  { id: 'updates', label: 'Database updates' },
  { id: 'maintenance', label: 'Data maintenance' },
  { id: 'activity', label: 'Recent activity' },
]

function OperationCard({ operation, versions, disabled, onRun }: { operation: Operation; versions: string[]; disabled: boolean; onRun: (version: string | null) => void }) {
  const [version, setVersion] = useState('')
  const replay = isReplay(operation.id)
  return (
    <article>
      <h3>{operation.title}</h3>
      <p>{operation.description}</p>
      {replay && (
        <label>
          Starting version
          <select
            value={version}
            onChange={(event) => {
              setVersion(event.target.value)
            }}
          >
            <option value="">Select version</option>
            {versions.map((entry) => (
              <option key={entry}>{entry}</option>
            ))}
          </select>
        </label>
      )}
      <button
        type="button"
        disabled={disabled || (replay && !versions.includes(version))}
        onClick={() => {
          onRun(replay ? version : null)
        }}
      >
        Run
      </button>
    </article>
  )
}

// Arrow keys move through the tabs cyclically; Home and End jump to the ends.
function tabAfter(current: ConsoleTab, key: string): ConsoleTab | null {
  const at = Tabs.findIndex((entry) => entry.id === current)
  const moves: Record<string, number> = { ArrowRight: at + 1, ArrowDown: at + 1, ArrowLeft: at - 1, ArrowUp: at - 1, Home: 0, End: Tabs.length - 1 }
  const next = moves[key] as number | undefined
  return next === undefined ? null : Tabs[(next + Tabs.length) % Tabs.length].id
}

export function HostSupportConsole({ support }: { support: HostSupportState }) {
  const [choice, setChoice] = useState('')
  const { session, info, jobs, tab, busy, preview, prepared } = support
  if (!session) {
    return (
      <>
        <HostSignInForm busy={busy} onSignIn={(password) => void support.signIn(password)} />
        {support.message !== '' && <p role="alert">{support.message}</p>}
      </>
    )
  }
  const earlierOpen = jobs.some(isOpenJob)
  const scripts = info?.scripts ?? []
  const prepare = (operation: Operation, version: string | null): void => {
    support.setMessage('')
    support.setPreview(null)
    support.setPrepared({
      operation: operation.id,
      version,
      expectedVersion: info?.version ?? '',
      manifestHash: info?.manifestHash ?? '',
      idempotencyKey: crypto.randomUUID(),
      reason: '',
    })
  }
  const cards = (which: OperationTab) =>
    Operations.filter((operation) => operation.tab === which).map((operation) => (
      <OperationCard key={operation.id} operation={operation} versions={replayVersions(scripts)} disabled={!info || busy} onRun={(version) => { prepare(operation, version) }} />
    ))
  return (
    <section className="host-support">
      <header>
        <h2>{session.businessName}</h2>
        <p>
          {info?.environment ?? 'Loading environment…'} · Database {info?.version ?? '…'} · Application {info?.currentVersion ?? '…'}
        </p>
        <button type="button" onClick={() => void support.load()}>
          Reload database information
        </button>
        <button type="button" onClick={() => { support.reset() }}>
          End support session
        </button>
        <p>Actions affect this business. Confirm the environment and follow your department’s approval process before starting a repair.</p>
      </header>
      {earlierOpen && !busy && tab !== 'activity' && (
        <p role="alert">
          An earlier request has no confirmed outcome. Review its activity and database state before confirming another operation.{' '}
          <button type="button" onClick={() => { support.setTab('activity') }}>
            View activity
          </button>
        </p>
      )}
      {support.message !== '' && <p role="alert">{support.message}</p>}
      <div
        role="tablist"
        aria-label="Support tools"
        onKeyDown={(event) => {
          const next = tabAfter(tab, event.key)
          if (next === null) return
          event.preventDefault()
          support.setPreview(null)
          support.setTab(next)
        }}
      >
        {Tabs.map((entry) => (
          <button
            type="button"
            role="tab"
            key={entry.id}
            aria-selected={tab === entry.id}
            onClick={() => {
              support.setPreview(null)
              support.setTab(entry.id)
            }}
          >
            {entry.label}
          </button>
        ))}
      </div>
      {tab === 'updates' && (
        <section>
          <h3>Packaged scripts</h3>
          <p>Read the exact script included with this application before deciding whether to run it.</p>
          <label>
            Script to preview
            <select value={choice} onChange={(event) => { setChoice(event.target.value) }}>
              <option value="">Select script</option>
              {scripts.map((script) => (
                <option key={script.version}>{script.version}</option>
              ))}
              <option value="reset-views">Reset views</option>
            </select>
          </label>
          <button type="button" disabled={!info || choice === '' || busy || prepared !== null} onClick={() => void support.showPreview(choice)}>
            Preview script
          </button>
          {cards('updates')}
        </section>
      )}
      {tab === 'maintenance' && <section>{cards('maintenance')}</section>}
      {tab === 'activity' && <JobActivity jobs={jobs} />}
      {preview !== null && (
        <div role="dialog" aria-modal="true" aria-label="Script preview">
          <h3>Script preview</h3>
          {preview === 'loading' ? (
            <p>Loading script…</p>
          ) : (
            <>
              <p>Read-only. Previewing a script does not run it.</p>
              <p>{preview.name}</p>
              {preview.sha256 && <p>SHA-256: {preview.sha256}</p>}
              <textarea readOnly aria-label="SQL script" value={preview.content ?? ''} />
            </>
          )}
          <button type="button" onClick={() => { support.setPreview(null) }}>
            Close
          </button>
        </div>
      )}
      {prepared && info && (
        <MaintenanceConfirmation
          request={prepared}
          info={info}
          business={session}
          earlierOpen={earlierOpen}
          busy={busy}
          onContinue={(reason) => void support.confirm(reason)}
          onClose={() => {
            if (!busy) support.setPrepared(null)
          }}
        />
      )}
    </section>
  )
}
