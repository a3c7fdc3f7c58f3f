import { useState } from 'react'
import { LogOut, Play, RefreshCw } from 'lucide-react'
import { Alert } from '../../kit/Alert.tsx'
import { Button } from '../../kit/Button.tsx'
import { Card } from '../../kit/Card.tsx'
import { Field, Select, TextArea } from '../../kit/Field.tsx'
import { Modal } from '../../kit/Modal.tsx'
import { TabPanel, Tabs } from '../../kit/Tabs.tsx'
import { HostSignInForm } from './HostSignInForm.tsx'
import { JobActivity } from './JobActivity.tsx'
import { isOpenJob, isReplay, Operations, replayVersions, type Operation, type OperationTab } from './maintenanceOperations.ts'
import { MaintenanceConfirmation } from './MaintenanceConfirmation.tsx'
import type { ConsoleTab, HostSupportState } from './useHostSupportConsole.ts'

const ConsoleTabs = [
  { value: 'updates', label: 'Database updates' },
  { value: 'maintenance', label: 'Data maintenance' },
  { value: 'activity', label: 'Recent activity' },
] as const satisfies readonly { value: ConsoleTab; label: string }[]

function OperationCard({ operation, versions, disabled, onRun }: { operation: Operation; versions: string[]; disabled: boolean; onRun: (version: string | null) => void }) {
  const [version, setVersion] = useState('')
  const replay = isReplay(operation.id)
  return (
    <Card as="article" level={3} title={operation.title} className="operation-card">
      <p className="muted">{operation.description}</p>
      {replay && (
        <Field label="Starting version">
          {({ id }) => (
            <Select
              id={id}
              value={version}
              onChange={(event) => {
                setVersion(event.target.value)
              }}
            >
              <option value="">Select version</option>
              {versions.map((entry) => (
                <option key={entry}>{entry}</option>
              ))}
            </Select>
          )}
        </Field>
      )}
      <div className="actions">
        <Button
          variant="primary"
          icon={<Play aria-hidden="true" size={16} />}
          disabled={disabled || (replay && !versions.includes(version))}
          onClick={() => {
            onRun(replay ? version : null)
          }}
        >
          Run
        </Button>
      </div>
    </Card>
  )
}

export function HostSupportConsole({ support }: { support: HostSupportState }) {
  const [choice, setChoice] = useState('')
  const { session, info, jobs, tab, busy, preview, prepared } = support
  if (!session) {
    return (
      <div className="host-support">
        <HostSignInForm busy={busy} onSignIn={(password) => void support.signIn(password)} />
        {support.message !== '' && <Alert tone="danger">{support.message}</Alert>}
      </div>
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
  const cards = (which: OperationTab) => (
    <div className="card-grid">
      {Operations.filter((operation) => operation.tab === which).map((operation) => (
        <OperationCard key={operation.id} operation={operation} versions={replayVersions(scripts)} disabled={!info || busy} onRun={(version) => { prepare(operation, version) }} />
      ))}
    </div>
  )
  return (
    <div className="host-support">
      <header className="page-header">
        <div>
          <h2>{session.businessName}</h2>
          <p className="muted">
            {info?.environment ?? 'Loading environment…'} · Database {info?.version ?? '…'} · Application {info?.currentVersion ?? '…'}
          </p>
        </div>
        <div className="actions">
          <Button icon={<RefreshCw aria-hidden="true" size={16} />} onClick={() => void support.load()}>
            Reload database information
          </Button>
          <Button icon={<LogOut aria-hidden="true" size={16} />} onClick={() => { support.reset() }}>
            End support session
          </Button>
        </div>
      </header>
      <Alert tone="warning">
        <p>Actions affect this business. Confirm the environment and follow your department’s approval process before starting a repair.</p>
      </Alert>
      {earlierOpen && !busy && tab !== 'activity' && (
        <Alert tone="warning" action={<Button size="sm" onClick={() => { support.setTab('activity') }}>View activity</Button>}>
          <p>An earlier request has no confirmed outcome. Review its activity and database state before confirming another operation.</p>
        </Alert>
      )}
      {support.message !== '' && <Alert tone="danger">{support.message}</Alert>}
      <Tabs
        value={tab}
        label="Support tools"
        items={ConsoleTabs}
        onChange={(next) => {
          support.setPreview(null)
          support.setTab(next)
        }}
      >
        <TabPanel value="updates">
          <Card as="section" level={3} title="Packaged scripts">
            <p className="muted">Read the exact script included with this application before deciding whether to run it.</p>
            <div className="inline-form">
              <Field label="Script to preview">
                {({ id }) => (
                  <Select id={id} value={choice} onChange={(event) => { setChoice(event.target.value) }}>
                    <option value="">Select script</option>
                    {scripts.map((script) => (
                      <option key={script.version}>{script.version}</option>
                    ))}
                    <option value="reset-views">Reset views</option>
                  </Select>
                )}
              </Field>
              <Button disabled={!info || choice === '' || busy || prepared !== null} onClick={() => void support.showPreview(choice)}>
                Preview script
              </Button>
            </div>
          </Card>
          {cards('updates')}
        </TabPanel>
        <TabPanel value="maintenance">{cards('maintenance')}</TabPanel>
        <TabPanel value="activity">
          <JobActivity jobs={jobs} />
        </TabPanel>
      </Tabs>
      <Modal
        open={preview !== null}
        onClose={() => {
          support.setPreview(null)
        }}
        title="Script preview"
        closeLabel="Close"
        width="xl"
      >
        {preview === 'loading' ? (
          <p>Loading script…</p>
        ) : (
          preview !== null && (
            <>
              <p className="muted">Read-only. Previewing a script does not run it.</p>
              <p>
                <strong>{preview.name}</strong>
              </p>
              {preview.sha256 && <p className="mono">SHA-256: {preview.sha256}</p>}
              <TextArea readOnly aria-label="SQL script" rows={14} value={preview.content ?? ''} />
            </>
          )
        )}
      </Modal>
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
    </div>
  )
}
