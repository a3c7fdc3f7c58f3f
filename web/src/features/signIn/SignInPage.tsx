import { askConfirm } from '../../kit/pageDialogs.ts'
import { useEffect, useState, type ComponentType } from 'react'
import { useNavigate } from 'react-router-dom'
import { Eye, EyeOff, LifeBuoy } from 'lucide-react'
import { Alert } from '../../kit/Alert.tsx'
import { Badge } from '../../kit/Badge.tsx'
import { Button, IconButton } from '../../kit/Button.tsx'
import { TextField } from '../../kit/Field.tsx'
import { LoadingButton } from '../../kit/LoadingButton.tsx'
import { useRepeatedPress } from '../../kit/useRepeatedPress.ts'
import { BusinessContext } from '../../platform/api/requestIdentity.ts'
import { AuthService, type User } from '../../platform/auth/authService.ts'
import { useAuth } from '../../platform/auth/useAuth.ts'
import { getOutlet } from '../../platform/business/businessRecord.ts'
import { BusinessService, RestartSetupQuestion } from '../../platform/business/businessService.ts'
import { settings } from '../../platform/config/settings.ts'
import { ClockPanel } from './ClockPanel.tsx'
import { failedSignInText } from './signInOutcome.ts'

function changeCheck(next: string, confirm: string): string | null {
  if (next.length < 6) return 'The new password must be at least 6 characters.'
  if (confirm !== next) return 'The passwords do not match.'
  return null
}

// The support tools the page opens: the diagnostics dialog from its link and
// the host support console from eight presses on "Business support".
export interface SignInSupportTools {
  DiagnosticsDialog: ComponentType<{ open: boolean; onClose: () => void }>
  SupportConsole: ComponentType<{ onClose: () => void }>
}

export function SignInPage({ DiagnosticsDialog, SupportConsole }: SignInSupportTools) {
  const auth = useAuth()
  const navigate = useNavigate()
  const branding = BusinessService.getTenantConfig()
  const [ready, setReady] = useState(false)
  const [businessName, setBusinessName] = useState(branding.name)
  const [outletName, setOutletName] = useState<string | null>(null)
  const [username, setUsername] = useState('')
  const [password, setPassword] = useState('')
  const [newPassword, setNewPassword] = useState('')
  const [confirm, setConfirm] = useState('')
  const [visible, setVisible] = useState(false)
  const [changing, setChanging] = useState(false)
  const [message, setMessage] = useState('')
  const [busy, setBusy] = useState(false)
  const [diagnosing, setDiagnosing] = useState(false)
  const [supporting, setSupporting] = useState(false)
  const { login: signIn, setClockSkewError, clockSkewError } = auth

  useEffect(() => {
    const tenant = BusinessContext.getCurrentTenant()
    // A page left before the business is read must not be updated afterwards.
    let left = false
    const load = async (): Promise<void> => {
      try {
        const info = (await BusinessService.getCachedBusinessInfo()) ?? (tenant ? await BusinessService.fetchBusinessInfo(tenant) : null)
        const outlet = getOutlet(info, await BusinessService.getSelectedOutletId())?.name ?? null
        if (left) return
        if (info?.businessName) setBusinessName(info.businessName)
        setOutletName(outlet)
        if (info?.isDemo) {
          setUsername(settings.demoUsername)
          setPassword(settings.demoPassword)
        }
      } catch {
        // The page works without the business's name.
      }
      if (!left) setReady(true)
    }
    void load()
    return () => {
      left = true
    }
  }, [])

  useEffect(() => {
    if (!ready) return
    const session = AuthService.validateSession()
    if (session.valid) {
      signIn(session.user)
      navigate('/')
    }
  }, [ready, signIn, navigate])

  const signedIn = (user: User): void => {
    signIn(user)
    navigate('/')
  }

  const submitSignIn = async (): Promise<void> => {
    setMessage('')
    const result = await AuthService.login({ identifier: username, password })
    if (result.success) signedIn(result.user)
    else if ('passwordExpired' in result) setChanging(true)
    else if ('clockSkewed' in result) setClockSkewError(result.skewInfo)
    else setMessage(failedSignInText(result))
  }

  const submitChange = async (): Promise<void> => {
    const problem = changeCheck(newPassword, confirm)
    if (problem) {
      setMessage(problem)
      return
    }
    try {
      await AuthService.changeExpiredPassword({ username, currentPassword: password, newPassword })
      const result = await AuthService.login({ identifier: username, password: newPassword })
      if (result.success) {
        signedIn(result.user)
        return
      }
      setMessage(('message' in result && result.message) || 'Password changed. Please sign in again.')
      setChanging(false)
      setPassword('')
    } catch (error) {
      setMessage(error instanceof Error && error.message ? error.message : 'Unable to change the expired password.')
    }
  }

  const submit = async (): Promise<void> => {
    if (!ready || busy) return
    setBusy(true)
    try {
      await (changing ? submitChange() : submitSignIn())
    } catch (error) {
      console.error('Login error:', error)
      setMessage('Network error. Please try again.')
    } finally {
      setBusy(false)
    }
  }

  const logoPress = useRepeatedPress(5, 2_500, false, () => {
    void askConfirm('Restart set-up?', RestartSetupQuestion, 'Restart set-up').then((yes) => {
      if (!yes) return
      console.info('Restarting setup process...')
      setMessage('Setup data cleared. Redirecting to device registration...')
      void BusinessService.forceRestartSetup()
    })
  })
  const supportPress = useRepeatedPress(8, 8_000, true, () => {
    setSupporting(true)
  })
  const passwordType = visible ? 'text' : 'password'
  const toggle = (label: string) => (
    <IconButton
      label={label}
      variant="secondary"
      icon={visible ? <EyeOff aria-hidden="true" size={18} /> : <Eye aria-hidden="true" size={18} />}
      onClick={() => {
        setVisible(!visible)
      }}
    />
  )

  return (
    <div className="sign-in-page">
      <aside className="sign-in-brand">
        <button type="button" className="sign-in-brand__logo" aria-label={businessName} onClick={() => { logoPress() }}>
          {branding.logo ? <img src={branding.logo} alt="" /> : businessName.charAt(0) || 'Q'}
        </button>
        <p className="sign-in-brand__name"><bdi>{businessName}</bdi></p>
        <p>Streamline your business operations with our comprehensive management platform</p>
        {outletName && <Badge tone="brand">Outlet · <bdi>{outletName}</bdi></Badge>}
      </aside>
      <main className="sign-in-main">
        <form
          className="sign-in-form"
          onSubmit={(event) => {
            event.preventDefault()
            void submit()
          }}
        >
          <div>
            <h1>{changing ? 'Change expired password' : <>Sign in to <bdi>{businessName}</bdi></>}</h1>
            <p className="muted">{changing ? 'Choose a new password before continuing.' : 'Welcome back! Please enter your credentials to continue.'}</p>
          </div>
          {clockSkewError && <ClockPanel skew={clockSkewError} />}
          {message && <Alert tone="danger">{message}</Alert>}
          <TextField label="Username" value={username} placeholder="Enter your username" autoComplete="username" onChange={(event) => { setUsername(event.target.value) }} />
          {!changing && (
            <TextField
              label="Password"
              type={passwordType}
              value={password}
              placeholder="Enter your password"
              autoComplete="current-password"
              trailing={toggle(visible ? 'Hide password' : 'Show password')}
              onChange={(event) => { setPassword(event.target.value) }}
            />
          )}
          {changing && (
            <>
              <TextField label="New password" type={passwordType} value={newPassword} placeholder="At least 6 characters" autoComplete="new-password" trailing={toggle(visible ? 'Hide passwords' : 'Show passwords')} onChange={(event) => { setNewPassword(event.target.value) }} />
              <TextField label="Confirm new password" type={passwordType} value={confirm} placeholder="Enter the new password again" autoComplete="new-password" onChange={(event) => { setConfirm(event.target.value) }} />
            </>
          )}
          <LoadingButton type="submit" size="lg" loading={busy} disabled={!ready} loadingText={changing ? 'Changing password...' : 'Signing in...'}>
            {changing ? 'Change Password' : 'Sign In'}
          </LoadingButton>
          <div className="sign-in-facts">
            <p className="business-line">
              <span>Business: <bdi>{businessName}</bdi></span>
              <Button size="sm" variant="ghost" icon={<LifeBuoy aria-hidden="true" size={16} />} onClick={() => { supportPress() }}>
                Business support
              </Button>
            </p>
            {outletName && <p className="outlet-line">Outlet: <bdi>{outletName}</bdi></p>}
            <a
              href="#support-diagnostics"
              onClick={(event) => {
                event.preventDefault()
                setDiagnosing(true)
              }}
            >
              Having trouble? View support diagnostics
            </a>
          </div>
        </form>
      </main>
      <DiagnosticsDialog open={diagnosing} onClose={() => { setDiagnosing(false) }} />
      {supporting && <SupportConsole onClose={() => { setSupporting(false) }} />}
    </div>
  )
}
