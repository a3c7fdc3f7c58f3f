import type { ComponentType, ReactNode } from 'react'
import { LoadingSpinner } from '../../kit/LoadingSpinner.tsx'
import { DeviceRegistrationDialog } from './DeviceRegistrationDialog.tsx'
import { OutletSelector } from './OutletSelector.tsx'
import { SetupErrorScreen } from './SetupErrorScreen.tsx'
import { TenantEntryForm } from './TenantEntryForm.tsx'
import { useSetupFlow } from './useSetupFlow.ts'

// The outermost screen: set-up runs until the device serves a business and an
// outlet as a registered device.
// `SupportConsole` is the host support console that the registration dialog's hidden gesture opens.
export function SetupGate({ children, SupportConsole }: { children: ReactNode; SupportConsole: ComponentType<{ onClose: () => void }> }) {
  const { view, processing, runFlow, chooseOutlet, register } = useSetupFlow()
  const { state, result } = view
  if (state === 'initializing') return <LoadingSpinner message="Setting up..." />
  if (state === 'complete') return processing ? <LoadingSpinner message="Processing your selection..." /> : children
  if (state === 'error') return <SetupErrorScreen error={view.error} snapshot={view.snapshot} onRetry={() => void runFlow()} />
  if (state === 'needs-tenant') return <TenantEntryForm onEntered={() => void runFlow()} />
  if (result?.status === 'needs-outlet') {
    return <OutletSelector info={result.businessInfo} busy={processing} onChoose={(id) => void chooseOutlet(id)} />
  }
  if (result?.status !== 'needs-device-registration') return null
  return (
    <DeviceRegistrationDialog
      deviceId={result.deviceId}
      outletName={result.outlet.name}
      onRegister={({ name, username, password, otp }) => register(result.deviceId, name, username, password, otp)}
      onCancel={() => undefined}
      SupportConsole={SupportConsole}
    />
  )
}
