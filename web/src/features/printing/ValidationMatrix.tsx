import { useState } from 'react'
import { useQuery } from '@tanstack/react-query'
import { LoadingButton } from '../../kit/LoadingButton.tsx'
import { allChecked } from '../../shared/printing/printerChecks.ts'
import type { PrintProfileSet } from '../../shared/printing/printProfile.ts'
import { PrinterValidationMatrix, PrinterValidationUpdatedEvent } from '../../shared/printing/validationMatrix.ts'
import { ValidationScenarios, type ValidationScenario } from '../../shared/printing/validationScenarios.ts'
import { errorText, printFailureMessage, ScenarioStateLabels, type PanelMessage } from './panelText.ts'
import { PhysicalChecks } from './PhysicalChecks.tsx'
import { PrintingQueries } from './printingQueries.ts'
import { useRefetchOn } from './usePrinterPanel.ts'

interface Props {
  profiles: PrintProfileSet
  supported: boolean
  onMessage: (message: PanelMessage) => void
}

// The five fixed scenarios, run against the card values as currently edited.
export function ValidationMatrix({ profiles, supported, onMessage }: Props) {
  const results = useQuery(PrintingQueries.validation())
  useRefetchOn(PrinterValidationUpdatedEvent, results.refetch)
  const [running, setRunning] = useState<string | null>(null)
  const [ticks, setTicks] = useState<Partial<Record<string, Partial<Record<string, boolean>>>>>({})
  const stored = results.data ?? {}
  const states = ValidationScenarios.map((scenario) => PrinterValidationMatrix.scenarioState(scenario.id, profiles, stored))
  const passed = states.filter((state) => state === 'passed').length

  const runScenario = async (scenario: ValidationScenario): Promise<void> => {
    setRunning(scenario.id)
    try {
      await PrinterValidationMatrix.runScenario(scenario.id, profiles)
      setTicks((current) => ({ ...current, [scenario.id]: {} }))
      onMessage({ tone: 'success', text: `${scenario.label} sent. Inspect the physical output before recording a result.` })
    } catch (error) {
      onMessage(printFailureMessage('Validation print failed', error))
    } finally {
      setRunning(null)
    }
  }

  const record = async (scenario: ValidationScenario, status: 'passed' | 'failed'): Promise<void> => {
    try {
      await PrinterValidationMatrix.saveResult(scenario.id, profiles, status, { ...ticks[scenario.id] } as Record<string, boolean>)
      onMessage(
        status === 'passed'
          ? { tone: 'success', text: `${scenario.label} passed on this device.` }
          : { tone: 'warning', text: `${scenario.label} failure recorded. Adjust the driver or profile and rerun it.` },
      )
    } catch (error) {
      onMessage({ tone: 'error', text: `Could not record validation result: ${errorText(error)}` })
    }
  }

  return (
    <section className="printer-section" aria-labelledby="printer-matrix-heading">
      <h3 id="printer-matrix-heading">Cross-device validation matrix</h3>
      <p className="printer-note">Run only the scenarios supported by the printer and paper currently attached to this workstation.</p>
      <p>{`${String(passed)} / ${String(ValidationScenarios.length)} passed on this device`}</p>
      {results.isError && <p role="alert" className="alert-error">{`Could not load printer validation results: ${errorText(results.error)}`}</p>}
      {!supported && <p className="printer-note">Physical matrix tests require the installed Windows application.</p>}
      <ul className="printer-scenarios">
        {ValidationScenarios.map((scenario, index) => {
          const state = states[index]
          const result = stored[scenario.id] as (typeof stored)[string] | undefined
          const ticked = ticks[scenario.id] ?? {}
          return (
            <li key={scenario.id} className="printer-scenario">
              <div className="printer-scenario-head">
                <strong>{scenario.label}</strong>
                <span className={`printer-state printer-state-${state}`}>{ScenarioStateLabels[state]}</span>
              </div>
              <p className="printer-note">{scenario.description}</p>
              <p className="printer-note">{`Expected: ${scenario.expectedOutput}`}</p>
              {state === 'stale' && <p className="printer-note printer-warning">The selected printer or tested configuration changed. Run this scenario again.</p>}
              {state === 'print-failed' && result?.error && (
                <p className="printer-note printer-warning">{`${result.error.code}: ${result.error.action}`}</p>
              )}
              <LoadingButton
                size="sm"
                loading={running === scenario.id}
                loadingText="Printing scenario..."
                disabled={!supported || running !== null}
                onClick={() => {
                  void runScenario(scenario)
                }}
              >
                Run physical test
              </LoadingButton>
              {state === 'pending' && (
                <div className="printer-inspect">
                  <h4>Verify this physical page</h4>
                  <PhysicalChecks
                    name={`scenario-${scenario.id}`}
                    checks={scenario.checks}
                    ticked={ticked}
                    onTick={(id, value) => {
                      setTicks((current) => ({ ...current, [scenario.id]: { ...current[scenario.id], [id]: value } }))
                    }}
                  />
                  <div className="printer-actions">
                    {allChecked(scenario.checks, ticked) && (
                      <LoadingButton
                        size="sm"
                        className="button-primary"
                        onClick={() => {
                          void record(scenario, 'passed')
                        }}
                      >
                        Record pass
                      </LoadingButton>
                    )}
                    <LoadingButton
                      size="sm"
                      onClick={() => {
                        void record(scenario, 'failed')
                      }}
                    >
                      Record failure
                    </LoadingButton>
                  </div>
                </div>
              )}
            </li>
          )
        })}
      </ul>
    </section>
  )
}
