import './platform/security/withoutEval.ts'
import './index.css'
import { runStartup } from './app/startup.ts'

void runStartup()
